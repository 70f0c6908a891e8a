/*
 * Reads a standards file in one pass and builds the host's standard while reading, filling a
 * document beside it with all but the cells of sections and surfaces. Anything unexpected ends in
 * Refuse, which unwinds to Load; Load drops the half-built standard and returns false. Members may
 * stand in any order: one that depends on members not read yet is skipped, its place remembered,
 * and read once its object has ended. So the standard is made before its section types, the types
 * are declared before the tree, and a node is added before what lies under it.
 */
#include "StdFastLoader.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <set>
#include <unordered_set>

#include "ORKIStandardValue.h"
#include "ORKStandard.h"
#include "ORKUnitTable.h"
#include "StdDecimal.h"
#include "StdFileLoader.h"
#include "StdLateTypes.h"
#include "StdUtf8.h"

namespace {
[[noreturn]] void Refuse() { StdJsonCursor::Refuse(); }

// Child("/children", 2) gives "/children/2", the place in the file that a node keeps as its
// Pointer.
std::string Child(const std::string& at, std::size_t index) {
  return at + "/" + std::to_string(index);
}

// Members of the document and of a node, as bits of a set.
enum : unsigned {
  // The numeric order carries meaning. ReadDeferred takes members by ascending bit, so a member
  // must have a higher bit than those it needs, and Document takes the bits up to kChildren as its
  // own.
  kFormat = 1,
  kVersion = 2,
  kName = 4,
  kLateType = 8,
  kReadOnly = 16,
  kNotes = 32,
  kSectionTypes = 64,
  kChildren = 128,
  kText = 256,
  kSectionType = 512,
  kRowLateType = 1024,
  kRows = 2048,
  kValues = 4096,
};

unsigned MemberBit(std::string_view key) {
  static const std::pair<std::string_view, unsigned> known[] = {{"format", kFormat},
                                                                {"version", kVersion},
                                                                {"name", kName},
                                                                {"lateType", kLateType},
                                                                {"readOnly", kReadOnly},
                                                                {"notes", kNotes},
                                                                {"sectionTypes", kSectionTypes},
                                                                {"children", kChildren},
                                                                {"text", kText},
                                                                {"sectionType", kSectionType},
                                                                {"rowLateType", kRowLateType},
                                                                {"rows", kRows},
                                                                {"values", kValues}};
  for (const auto& [name, bit] : known)
    if (key == name) return bit;
  // No bit at all marks an unknown key, which both Document and Node refuse.
  return 0;
}

// What the panels need of a parent of hole sections and of a units node.
void CheckUnits(const std::vector<StdNode>& children) {
  bool holes = false;
  const StdNode* units = nullptr;
  for (const StdNode& c : children) {
    holes = holes || c.NodeKind == StdNode::Kind::Section;
    if (c.Name == "Units") units = &c;
  }
  // Sections need a sibling named "Units" with the units late type; a folder without sections may
  // do without one.
  if (holes && (!units || units->LateType != StdFileLoader::UnitsLateType)) Refuse();
}
}  // namespace

bool StdFastLoader::Load(std::string_view text, ORKStandard*& standard,
                         StdDocument& skeleton) noexcept {
  // Until loading succeeds the caller sees a null standard and an untouched skeleton, because the
  // reading goes into a local document.
  standard = nullptr;
  StdDocument doc;
  StdFastLoader loader(text, doc);
  try {
    loader.Document();
  } catch (...) {
    // Refused, or out of memory: the full loader decides what to say.
    if (loader._Standard) loader._Standard->Release();
    return false;
  }
  standard = loader._Standard;
  skeleton = std::move(doc);
  return true;
}

// A slash is refused because paths are made by joining names with it, and a name holding one would
// read as two levels.
std::string StdFastLoader::Name() {
  std::string_view name = String();
  if (name.empty() || name.size() > StdFileLoader::MaxNameBytes ||
      name.find('/') != std::string_view::npos)
    Refuse();
  return std::string(name);
}

// Needs the document's name and late type to be read already. A second call keeps the standard
// that exists.
void StdFastLoader::CreateStandard() {
  if (_Standard) return;
  _Standard = ORKStandard::Create(_Doc.Name, _Doc.LateType.c_str());
  if (!_Standard) Refuse();
}

// Keeps where the value begins and where Skip left off, as pointers into the file's text, so it
// can be read later without a copy.
void StdFastLoader::Defer(std::vector<Deferred>& later, unsigned bit) {
  const char* begin = _P;
  Skip();
  later.push_back({bit, begin, _P});
}

// The deferred members in the editor's own order (that of their bits), each of which must end
// where its skip ended.
template <class Take>
void StdFastLoader::ReadDeferred(std::vector<Deferred>& later, Take take) {
  if (later.empty()) return;
  std::sort(later.begin(), later.end(),
            [](const Deferred& a, const Deferred& b) { return a.Bit < b.Bit; });
  // The read position is already past the object's end here. It is put back after the deferred
  // values, which lie earlier in the text.
  const char* resume = _P;
  for (const Deferred& d : later) {
    _P = d.Begin;
    take(d.Bit);
    // A reader that stops elsewhere than Skip did has understood the value differently, so the
    // result can't be relied on.
    if (_P != d.End) Refuse();
  }
  _P = resume;
}

void StdFastLoader::Document() {
  Expect('{');
  // Seen holds the members met, to catch a repeated key; done holds those really read, which is
  // what readiness depends on.
  unsigned seen = 0, done = 0;
  bool first = true;
  std::string_view key;
  std::vector<Deferred> later;
  // The section types need the standard (its name and late type), the nodes the types too.
  const auto ready = [&done](unsigned bit) {
    // When a file lists children before sectionTypes, the children are deferred, and after the
    // loop they are read last because their bit is the highest.
    const unsigned needs = bit == kSectionTypes ? kName | kLateType
                           : bit == kChildren   ? kName | kLateType | kSectionTypes
                                                : 0u;
    return (done & needs) == needs;
  };
  const auto take = [&](unsigned bit) {
    if (!ready(bit)) Refuse();
    DocumentMember(bit, done);
    done |= bit;
  };
  while (NextMember(first, key)) {
    const unsigned bit = MemberBit(key);
    // Refuses an unknown key, a repeated one, and members that belong to nodes only, such as
    // "rows".
    if (!bit || (seen & bit) || bit > kChildren) Refuse();
    seen |= bit;
    if (ready(bit))
      take(bit);
    else
      Defer(later, bit);
  }
  ReadDeferred(later, take);
  // Adding the required bits changes nothing only if all six were seen. "readOnly" and "notes" may
  // be absent.
  if (seen != (seen | kFormat | kVersion | kName | kLateType | kSectionTypes | kChildren)) Refuse();
  Space();
  if (_P != _End) Refuse();
  // The flag may stand anywhere in the file, so it is passed on at the end. The standard exists by
  // now, since the required section types create it.
  _Standard->SetReadOnly(_Doc.ReadOnly);
}

void StdFastLoader::DocumentMember(unsigned bit, unsigned done) {
  switch (bit) {
    case kFormat:
      if (String() != StdDocument::FormatName) Refuse();
      break;
    case kVersion: {
      Number n;
      ReadNumber(n);
      if (!n.Integral || n.Negative || n.Mantissa != StdDocument::CurrentVersion) Refuse();
      break;
    }
    case kName:
      _Doc.Name = Name();
      break;
    case kLateType: {
      _Doc.LateType = std::string(String());
      const StdLateType* late = StdLateTypes::Find(_Doc.LateType);
      // The root has to be of the plain kind, the one that carries children.
      if (!late || late->NodeKind != StdNode::Kind::Plain) Refuse();
      break;
    }
    case kReadOnly:
      _Doc.ReadOnly = Boolean();
      break;
    case kNotes: {
      Expect('[');
      bool first = true;
      while (NextElement(first, ']')) _Doc.Notes.emplace_back(String());
      break;
    }
    case kSectionTypes:
      if (!(done & kName) || !(done & kLateType)) Refuse();
      CreateStandard();
      SectionTypes();
      break;
    default:  // kChildren
      if (!(done & kSectionTypes)) Refuse();
      // Paths start with the standard's own name, and the nodes at the top have depth 1.
      Children(_Doc.Name, "/children", 1, _Doc.Children);
      break;
  }
}

void StdFastLoader::SectionTypes() {
  Expect('{');
  bool first = true;
  std::string_view key;
  while (NextMember(first, key)) {
    if (key.empty() || _TypeIndex.count(std::string(key))) Refuse();
    StdSectionType type = SectionType(key);
    std::vector<ORKStandardColumn> columns;
    columns.reserve(type.Columns.size());
    for (const StdColumn& c : type.Columns) columns.push_back({c.Name, c.Type});
    // The table has to know the type before a section or surface is added under its name.
    if (FAILED(_Standard->Values()->DeclareSectionType(type.Name, columns))) Refuse();
    // The size before the push is the index the type is about to get, so this line must stay ahead
    // of the push_back.
    _TypeIndex.emplace(type.Name, _Doc.SectionTypes.size());
    _Doc.SectionTypes.push_back(std::move(type));
  }
}

StdSectionType StdFastLoader::SectionType(std::string_view name) {
  StdSectionType type;
  type.Name = std::string(name);
  std::set<std::string, std::less<>> seen;
  Expect('[');
  bool first = true;
  while (NextElement(first, ']')) {
    const bool nameColumn = type.Columns.empty();
    StdColumn column = Column(nameColumn);
    // Empty names, names with a dot and repeated names are refused within one type.
    if (column.Name.empty() || column.Name.find('.') != std::string::npos ||
        !seen.insert(column.Name).second)
      Refuse();
    // The first column must be the text column "Name"; StdStepNamer, too, takes a row's first
    // value as its name.
    if (nameColumn && (column.Name != "Name" || column.Type != ORKStdValueType_Text)) Refuse();
    type.Columns.push_back(std::move(column));
  }
  if (type.Columns.empty()) Refuse();
  return type;
}

// A column as its name, or as {"name": ..., "type": ...}.
StdColumn StdFastLoader::Column(bool nameColumn) {
  StdColumn column;
  Space();
  if (_P < _End && *_P == '"') {
    column.Name = std::string(String());
    // A column given as a bare string gets its type from its name and from whether it is the
    // first.
    column.Type = StdSectionType::DefaultType(column.Name, nameColumn);
    return column;
  }
  Expect('{');
  unsigned members = 0;
  bool first = true;
  std::string_view key;
  while (NextMember(first, key)) {
    const unsigned bit = key == "name" ? 1u : key == "type" ? 2u : 0u;
    if (!bit || (members & bit)) Refuse();
    members |= bit;
    if (bit == 1) {
      column.Name = std::string(String());
      continue;
    }
    const std::string_view word = String();
    // 0 stands for an unknown word and is refused just below.
    column.Type = word == "text"      ? ORKStdValueType_Text
                  : word == "real"    ? ORKStdValueType_Real
                  : word == "integer" ? ORKStdValueType_Integer
                                      : 0;
    if (column.Type == 0) Refuse();
  }
  // 3 is both bits, 1 for the name and 2 for the type: the object form needs both.
  if (members != 3) Refuse();
  return column;
}

void StdFastLoader::Children(const std::string& parentPath, const std::string& at, int depth,
                             std::vector<StdNode>& out) {
  Expect('[');
  std::unordered_set<std::string> names;
  bool first = true;
  while (NextElement(first, ']')) {
    // The size of out is the index this node will have, as it is pushed only after it has been
    // read.
    StdNode node = Node(parentPath, Child(at, out.size()), depth);
    // Siblings need distinct names, or two nodes would share one path.
    if (!names.insert(node.Name).second) Refuse();
    out.push_back(std::move(node));
  }
  // Checked after the loop because the units node may come after the sections that need it.
  CheckUnits(out);
}

StdNode StdFastLoader::Node(const std::string& parentPath, const std::string& at, int depth) {
  // Node and Children call each other, so this also limits how deep the recursion goes.
  if (depth > StdFileLoader::MaxDepth) Refuse();
  // Only the name and late type are allowed at first; AllowMembers adds the rest once the node's
  // kind is known.
  NodeState n{parentPath, at, depth, StdNode(), nullptr, kName | kLateType, 0, 0};
  n.Node.Pointer = at;
  Expect('{');
  bool first = true;
  std::string_view key;
  std::vector<Deferred> later;
  constexpr unsigned kNodeMembers =
      kName | kLateType | kChildren | kText | kSectionType | kRowLateType | kRows | kValues;
  while (NextMember(first, key)) {
    const unsigned bit = MemberBit(key);
    if (!(bit & kNodeMembers) || (n.Seen & bit)) Refuse();
    n.Seen |= bit;
    if (NodeReady(bit, n))
      TakeNodeMember(bit, n);
    else
      Defer(later, bit);
  }
  ReadDeferred(later, [&](unsigned bit) {
    if (!NodeReady(bit, n)) Refuse();
    TakeNodeMember(bit, n);
  });
  // Required stays 0 until both name and late type have been read, so a node lacking either is
  // refused here along with one that lacks a member of its kind.
  if (!n.Required || (n.Seen & n.Required) != n.Required) Refuse();
  return std::move(n.Node);
}

// A node's name and late type say what else it may carry; its rows or values need its section
// type too.
bool StdFastLoader::NodeReady(unsigned bit, const NodeState& n) const {
  if (bit == kName || bit == kLateType) return true;
  // Rows and values can't be read without the section type, whose columns say how to read each
  // cell.
  const unsigned needs =
      bit == kRows || bit == kValues ? kName | kLateType | kSectionType : kName | kLateType;
  return (n.Done & needs) == needs;
}

void StdFastLoader::TakeNodeMember(unsigned bit, NodeState& n) {
  // Refuses a member that the node's kind does not carry, such as "text" on a section.
  if (!(bit & n.Allowed)) Refuse();
  NodeMember(bit, n);
  n.Done |= bit;
  // True just once: no other member is ready before these two, and later ones add further bits.
  if (n.Done == (kName | kLateType)) AllowMembers(n);
}

void StdFastLoader::AllowMembers(NodeState& n) {
  switch (n.Node.NodeKind) {
    case StdNode::Kind::Plain:
      n.Allowed |= kChildren;
      n.Required = kChildren;
      break;
    case StdNode::Kind::Entry:
      n.Allowed |= kText;
      n.Required = kText;
      break;
    case StdNode::Kind::Section:
      // The row late type is allowed but not required.
      n.Allowed |= kSectionType | kRowLateType | kRows;
      n.Required = kSectionType | kRows;
      break;
    case StdNode::Kind::Surface:
      n.Allowed |= kSectionType | kValues;
      n.Required = kSectionType | kValues;
      break;
  }
}

void StdFastLoader::NodeMember(unsigned bit, NodeState& n) {
  StdNode& node = n.Node;
  switch (bit) {
    case kName:
      node.Name = Name();
      break;
    case kLateType: {
      node.LateType = std::string(String());
      const StdLateType* late = StdLateTypes::Find(node.LateType);
      if (!late) Refuse();
      node.NodeKind = late->NodeKind;
      break;
    }
    case kChildren:
      PlainChildren(n);
      break;
    case kText:
      EntryText(n);
      break;
    case kSectionType: {
      node.SectionType = std::string(String());
      auto it = _TypeIndex.find(node.SectionType);
      if (it == _TypeIndex.end()) Refuse();
      // Points into the document's list of types. The list is complete before the first node is
      // read, so it no longer grows and the pointer stays valid.
      n.Type = &_Doc.SectionTypes[it->second];
      break;
    }
    case kRowLateType:
      node.RowLateType = std::string(String());
      if (!StdLateTypes::FindByRowLateType(node.RowLateType)) Refuse();
      // Named after the rows: their nodes are made on demand, after the load.
      if (n.Section) ORKStandard::SetRowLateType(*n.Section, node.RowLateType.c_str());
      break;
    case kRows:
      SectionRows(n);
      break;
    default:  // kValues
      SurfaceValues(n);
      break;
  }
}

void StdFastLoader::PlainChildren(NodeState& n) {
  StdNode& node = n.Node;
  // The node goes in before its children, which are added under its path.
  if (FAILED(_Standard->AddNode(n.ParentPath, node.Name, node.LateType.c_str()))) Refuse();
  Children(n.ParentPath + "/" + node.Name, n.At + "/children", n.Depth + 1, node.Children);
  if (node.LateType != StdFileLoader::UnitsLateType) return;
  int lengths = 0, angles = 0;
  for (const StdNode& c : node.Children) {
    const char* magnitude = c.LateType == StdFileLoader::UnitEntryLateType
                                ? StdFileLoader::UnitMagnitude(c.Name)
                                : nullptr;
    // Each comparison adds 0 or 1. Children that are not unit entries, or whose name has no
    // magnitude, count for neither.
    lengths += magnitude && std::string_view(magnitude) == "Length";
    angles += magnitude && std::string_view(magnitude) == "Angle";
  }
  // A units node needs exactly one length and one angle entry; other magnitudes are not counted.
  if (lengths != 1 || angles != 1) Refuse();
}

void StdFastLoader::EntryText(NodeState& n) {
  StdNode& node = n.Node;
  node.Text = std::string(String());
  if (node.LateType == StdFileLoader::UnitEntryLateType) {
    const char* magnitude = StdFileLoader::UnitMagnitude(node.Name);
    // The unit must be one the table knows for this magnitude, so a length symbol under an angle
    // entry is refused unless the table lists it there too.
    if (!magnitude || !ORKUnitTable::FindBySymbol(magnitude, node.Text)) Refuse();
  }
  if (FAILED(_Standard->AddEntry(n.ParentPath, node.Name, node.LateType.c_str(), node.Text)))
    Refuse();
}

void StdFastLoader::SectionRows(NodeState& n) {
  const StdNode& node = n.Node;
  // A row late type that follows the rows in the file is not known yet. Null is passed then, and
  // NodeMember sets it later through n.Section.
  if (FAILED(_Standard->AddSection(n.ParentPath, node.Name, node.LateType.c_str(), node.SectionType,
                                   node.RowLateType.empty() ? nullptr : node.RowLateType.c_str(),
                                   &n.Section)) ||
      !n.Section)
    Refuse();
  const int section = _Standard->Values()->FindSection(n.ParentPath + "/" + node.Name);
  if (section < 0) Refuse();
  Rows(section, *n.Type);
}

void StdFastLoader::SurfaceValues(NodeState& n) {
  const StdNode& node = n.Node;
  if (FAILED(
          _Standard->AddSurface(n.ParentPath, node.Name, node.LateType.c_str(), node.SectionType)))
    Refuse();
  ORKStandardValue* values = _Standard->Values();
  const int section = values->FindSection(n.ParentPath + "/" + node.Name);
  // The values below are all written to row 1, so the new surface must have exactly that one row.
  if (section < 0 || values->RowCount(section) != 1) Refuse();
  std::vector<ORKStandardCellView> cells;
  Row(*n.Type, cells);
  for (std::size_t c = 0; c < cells.size(); ++c) {
    const ORKStandardCellView& v = cells[c];
    ORKStandardCellValue value;
    // The cell is only a view of text, so an owning string is made for the write.
    if (const auto* text = std::get_if<std::string_view>(&v))
      value = ORKUnicodeString(std::string(*text));
    else if (const auto* i = std::get_if<int>(&v))
      value = *i;
    else
      value = std::get<double>(v);
    // The table counts columns from 1, the cell list from 0.
    if (FAILED(values->WriteCell(section, static_cast<int>(c) + 1, 1, value))) Refuse();
  }
}

void StdFastLoader::Flush(int section, std::vector<ORKStandardCellView>& cells) {
  if (!cells.empty() &&
      FAILED(_Standard->Values()->AppendRows(section, cells.data(), cells.size())))
    Refuse();
  // Clearing keeps the vector's capacity, so the next block reuses the same memory.
  cells.clear();
}

void StdFastLoader::Rows(int section, const StdSectionType& type) {
  // Whole rows go into the table by blocks, their texts in place in the file's text.
  constexpr std::size_t kBlock = 2048;
  std::vector<ORKStandardCellView> cells;
  cells.reserve(kBlock * type.Columns.size());
  Expect('[');
  bool first = true;
  std::size_t rows = 0;
  while (NextElement(first, ']')) {
    Row(type, cells);
    // 5000 rows are flushed after 2048 and 4096, and the last 904 by the call after the loop. When
    // the count is a multiple of the block, that call finds nothing to add.
    if (++rows % kBlock == 0) Flush(section, cells);
  }
  Flush(section, cells);
}

// Appends one cell for each column, in column order, so the list stays a run of whole rows. A row
// with too few or too many cells fails at the comma or the closing bracket.
void StdFastLoader::Row(const StdSectionType& type, std::vector<ORKStandardCellView>& cells) {
  Expect('[');
  for (std::size_t c = 0; c < type.Columns.size(); ++c) {
    if (c) Expect(',');
    cells.push_back(Cell(type.Columns[c].Type));
  }
  Expect(']');
}

// The column's type picks the reader, not the look of the value. Text comes back as a view, which
// has to stay valid until the block is flushed.
ORKStandardCellView StdFastLoader::Cell(int type) {
  if (type == ORKStdValueType_Text) return String();
  if (type == ORKStdValueType_Integer) return Integer();
  return Real();
}
