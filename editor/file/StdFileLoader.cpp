#include "StdFileLoader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_set>

#include "ORKIStandardValue.h"
#include "ORKUnitTable.h"
#include "StdCommandFiles.h"
#include "StdEditError.h"
#include "StdJsonReader.h"
#include "StdLateTypes.h"
#include "StdSafeText.h"

namespace {
std::string TypeName(const StdJsonValue& v) {
  switch (v.Kind()) {
    case StdJsonValue::Type::Null:
      return "null";
    case StdJsonValue::Type::Boolean:
      return "a boolean";
    case StdJsonValue::Type::String:
      return "a string";
    case StdJsonValue::Type::Array:
      return "an array";
    case StdJsonValue::Type::Object:
      return "an object";
    default:
      return "a number";
  }
}

std::string Quote(std::string_view s) { return StdSafeText::Quote(s); }

std::string Child(const std::string& at, std::string_view key) {
  return at + "/" + std::string(key);
}
std::string Child(const std::string& at, std::size_t index) {
  return at + "/" + std::to_string(index);
}

const char* TypeWord(int type) {
  if (type == ORKStdValueType_Text) return "a text";
  if (type == ORKStdValueType_Integer) return "an integer";
  return "a real";
}
}  // namespace

StdLoadedFile StdFileLoader::LoadFile(const std::string& path) {
  return LoadText(ReadFile(path), path);
}

std::string StdFileLoader::ReadFile(const std::string& path, const char* kind) {
  auto fail = [&](const std::string& what) {
    throw StdEditError(StdEditError::BadInput, path + ": " + what);
  };
  // Opened without waiting (a FIFO would block until a writer came) and looked at before a byte
  // is read: only a regular file of a sensible size is read.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) fail(std::string("cannot read: ") + std::strerror(errno));
  struct Closer {
    int Fd;
    ~Closer() { close(Fd); }
  } closer{fd};
  struct stat st {};
  if (fstat(fd, &st) != 0) fail(std::string("cannot read: ") + std::strerror(errno));
  if (!S_ISREG(st.st_mode))
    fail(std::string("is ") +
         (S_ISDIR(st.st_mode)                          ? "a folder"
          : S_ISFIFO(st.st_mode)                       ? "a FIFO"
          : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                       : "not a regular file") +
         ", not " + kind);
  StdCommandFiles::Read({st.st_dev, st.st_ino}, path);
  const std::string limit = std::string(" bytes ") + kind +
                            " may have (less than 2 GiB: " + std::to_string(MaxFileBytes) + ")";
  if (st.st_size > MaxFileBytes)
    fail("is " + std::to_string(st.st_size) + " bytes, more than the" + limit);
  std::string bytes;
  // One byte beyond the size, so that the read which finds the end finds room and the text is
  // never regrown (which would double it) for a file that stayed as it was.
  bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  constexpr auto Max = static_cast<std::size_t>(MaxFileBytes);
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      // The file may have grown since: read on, one byte past the limit at most.
      if (done > Max) fail("grew beyond the" + limit + " while it was read");
      bytes.resize(std::min<std::size_t>(done + 65536, Max + 1));
    }
    const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(std::string("cannot read: ") + std::strerror(errno));
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

void StdFileLoader::CheckText(std::string_view text, const std::string& label) {
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos)
    throw StdEditError::InFile(label, StdJsonReader::LineColumn(text, nul),
                               "a NUL byte: a standards file is text and holds none");
}

const char* StdFileLoader::UnitMagnitude(const std::string& entryName) {
  if (entryName.find("Length") != std::string::npos) return "Length";
  if (entryName.find("Angle") != std::string::npos) return "Angle";
  return nullptr;
}

StdLoadedFile StdFileLoader::LoadText(std::string_view text, const std::string& label) {
  CheckText(text, label);
  StdJsonTree tree = StdJsonReader::Parse(text, label);
  StdFileLoader loader(label);
  StdLoadedFile file;
  file.Document = loader.ReadDocument(StdJsonValue(tree, tree.RootNode()));
  file.Bytes = std::string(text);
  file.Label = label;
  return file;
}

void StdFileLoader::Fail(const std::string& at, const std::string& what) {
  throw StdEditError::InFile(_Label, at.empty() ? "/" : StdSafeText::Cut(at), what);
}

StdFileLoader::json StdFileLoader::Member(const json& object, const char* key,
                                          const std::string& at) {
  json member = object.Find(key);
  if (!member) Fail(at, std::string("missing member \"") + key + "\"");
  return member;
}

std::string StdFileLoader::Text(const json& value, const std::string& at) {
  if (!value.IsString()) Fail(at, "expected a string, found " + TypeName(value));
  return std::string(value.String());
}

std::string StdFileLoader::Name(const json& value, const std::string& at) {
  std::string name = Text(value, at);
  if (name.empty()) Fail(at, "a node's name must not be empty");
  if (name.size() > MaxNameBytes)
    Fail(at, "the name is " + std::to_string(name.size()) + " bytes long, more than the " +
                 std::to_string(MaxNameBytes) + " a name may have");
  if (name.find('/') != std::string::npos)
    Fail(at, "a node's name must not hold \"/\" (it separates the levels of a path)");
  return name;
}

void StdFileLoader::OnlyMembers(const json& object, const std::string& at,
                                std::initializer_list<const char*> allowed) {
  for (std::size_t i = 0; i < object.Size(); ++i) {
    std::string_view key = object.KeyAt(i);
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    if (!known) Fail(Child(at, key), "unknown member " + Quote(key));
  }
}

StdDocument StdFileLoader::ReadDocument(const json& root) {
  if (!root.IsObject()) Fail("", "expected an object, found " + TypeName(root));
  OnlyMembers(
      root, "",
      {"format", "version", "name", "lateType", "readOnly", "notes", "sectionTypes", "children"});
  StdDocument doc;
  if (Text(Member(root, "format", ""), "/format") != StdDocument::FormatName)
    Fail("/format",
         std::string("not a standards file: expected \"") + StdDocument::FormatName + "\"");
  const json version = Member(root, "version", "");
  if (!version.IsInteger()) Fail("/version", "expected an integer, found " + TypeName(version));
  if (version.Integer() != StdDocument::CurrentVersion)
    Fail("/version", "version " + version.IntegerText() +
                         " is not known; this program reads version " +
                         std::to_string(StdDocument::CurrentVersion));
  doc.Name = Name(Member(root, "name", ""), "/name");
  doc.LateType = Text(Member(root, "lateType", ""), "/lateType");
  const StdLateType* late = StdLateTypes::Find(doc.LateType);
  if (!late) Fail("/lateType", "unknown late type " + Quote(doc.LateType));
  if (late->NodeKind != StdNode::Kind::Plain)
    Fail("/lateType", "the standard's root must be a node with children (" +
                          StdLateTypes::NamesOf(StdNode::Kind::Plain) + ")");
  if (json readOnly = root.Find("readOnly")) {
    if (!readOnly.IsBoolean())
      Fail("/readOnly", "expected true or false, found " + TypeName(readOnly));
    doc.ReadOnly = readOnly.Boolean();
  }
  if (json notes = root.Find("notes")) {
    if (!notes.IsArray()) Fail("/notes", "expected an array of strings, found " + TypeName(notes));
    for (std::size_t i = 0; i < notes.Size(); ++i)
      doc.Notes.push_back(Text(notes[i], Child("/notes", i)));
  }
  ReadSectionTypes(Member(root, "sectionTypes", ""), "/sectionTypes", doc);
  const json children = Member(root, "children", "");
  if (!children.IsArray())
    Fail("/children", "expected an array of nodes, found " + TypeName(children));
  std::unordered_set<std::string> names;
  doc.Children.reserve(children.Size());
  for (std::size_t i = 0; i < children.Size(); ++i) {
    StdNode node = ReadNode(children[i], Child("/children", i), doc, 1);
    if (!names.insert(node.Name).second)
      Fail(Child("/children", i) + "/name", "a sibling already has the name " + Quote(node.Name));
    doc.Children.push_back(std::move(node));
  }
  CheckUnits(doc.Children);
  return doc;
}

void StdFileLoader::ReadSectionTypes(const json& types, const std::string& at, StdDocument& doc) {
  if (!types.IsObject()) Fail(at, "expected an object of section types, found " + TypeName(types));
  for (std::size_t t = 0; t < types.Size(); ++t) {
    const std::string_view key = types.KeyAt(t);
    const json columns = types[t];
    std::string tat = Child(at, key);
    if (key.empty()) Fail(tat, "a section type needs a name");
    if (!columns.IsArray() || columns.Size() == 0)
      Fail(tat, "expected a non-empty array of columns");
    StdSectionType type;
    type.Name = std::string(key);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < columns.Size(); ++i) {
      std::string cat = Child(tat, i);
      StdColumn column = ReadColumn(columns[i], cat, i == 0);
      if (!seen.insert(column.Name).second)
        Fail(cat, "column " + Quote(column.Name) + " is given twice");
      type.Columns.push_back(column);
    }
    doc.SectionTypes.push_back(std::move(type));
  }
}

StdColumn StdFileLoader::ReadColumn(const json& c, const std::string& cat, bool first) {
  StdColumn column;
  if (c.IsString()) {
    column.Name = std::string(c.String());
    column.Type = StdSectionType::DefaultType(column.Name, first);
    return Checked(column, cat, first);
  }
  if (!c.IsObject())
    Fail(cat, "expected a column name or {\"name\", \"type\"}, found " + TypeName(c));
  OnlyMembers(c, cat, {"name", "type"});
  column.Name = Text(Member(c, "name", cat), cat + "/name");
  std::string word = Text(Member(c, "type", cat), cat + "/type");
  if (word == "text")
    column.Type = ORKStdValueType_Text;
  else if (word == "real")
    column.Type = ORKStdValueType_Real;
  else if (word == "integer")
    column.Type = ORKStdValueType_Integer;
  else
    Fail(cat + "/type", "unknown column type " + Quote(word) + " (text, real or integer)");
  return Checked(column, cat, first);
}

StdColumn StdFileLoader::Checked(const StdColumn& column, const std::string& cat, bool first) {
  if (column.Name.empty()) Fail(cat, "a column needs a name");
  if (column.Name.find('.') != std::string::npos)
    Fail(cat, "a column name must not hold \".\" (it separates a cell key)");
  if (first && column.Name != "Name")
    Fail(cat, "the first column must be the name column \"Name\"");
  if (first && column.Type != ORKStdValueType_Text) Fail(cat, "the name column must be a text");
  return column;
}

StdNode StdFileLoader::ReadNode(const json& object, const std::string& at, const StdDocument& doc,
                                int depth) {
  if (!object.IsObject()) Fail(at, "expected a node object, found " + TypeName(object));
  if (depth > MaxDepth)
    Fail(at, "nodes are nested more than " + std::to_string(MaxDepth) + " levels deep");
  StdNode node;
  node.Pointer = at;
  node.Name = Name(Member(object, "name", at), at + "/name");
  node.LateType = Text(Member(object, "lateType", at), at + "/lateType");
  const StdLateType* late = StdLateTypes::Find(node.LateType);
  if (!late) Fail(at + "/lateType", "unknown late type " + Quote(node.LateType));
  node.NodeKind = late->NodeKind;
  switch (node.NodeKind) {
    case StdNode::Kind::Plain:
      OnlyMembers(object, at, {"name", "lateType", "children"});
      ReadChildren(Member(object, "children", at), at, doc, depth, node);
      break;
    case StdNode::Kind::Entry:
      OnlyMembers(object, at, {"name", "lateType", "text"});
      node.Text = Text(Member(object, "text", at), at + "/text");
      CheckUnitEntry(node, at);
      break;
    case StdNode::Kind::Section:
    case StdNode::Kind::Surface:
      ReadRows(object, at, doc, node);
      break;
  }
  return node;
}

void StdFileLoader::ReadChildren(const json& children, const std::string& at,
                                 const StdDocument& doc, int depth, StdNode& node) {
  if (!children.IsArray())
    Fail(at + "/children", "expected an array of nodes, found " + TypeName(children));
  std::unordered_set<std::string> names;
  node.Children.reserve(children.Size());
  for (std::size_t i = 0; i < children.Size(); ++i) {
    StdNode child = ReadNode(children[i], Child(at + "/children", i), doc, depth + 1);
    if (!names.insert(child.Name).second)
      Fail(Child(at + "/children", i) + "/name",
           "a sibling already has the name " + Quote(child.Name));
    node.Children.push_back(std::move(child));
  }
  CheckUnitsNode(node);
  CheckUnits(node.Children);
}

// A section's rows or a surface's values.
void StdFileLoader::ReadRows(const json& object, const std::string& at, const StdDocument& doc,
                             StdNode& node) {
  const bool section = node.NodeKind == StdNode::Kind::Section;
  if (section)
    OnlyMembers(object, at, {"name", "lateType", "sectionType", "rowLateType", "rows"});
  else
    OnlyMembers(object, at, {"name", "lateType", "sectionType", "values"});
  node.SectionType = Text(Member(object, "sectionType", at), at + "/sectionType");
  const StdSectionType* type = doc.FindSectionType(node.SectionType);
  if (!type)
    Fail(at + "/sectionType",
         "no section type " + Quote(node.SectionType) + " is declared in \"sectionTypes\"");
  if (!section) {
    node.Rows.push_back(
        ReadRow(Member(object, "values", at), at + "/values", std::string::npos, *type));
    return;
  }
  if (json rowLateType = object.Find("rowLateType")) {
    node.RowLateType = Text(rowLateType, at + "/rowLateType");
    if (!StdLateTypes::FindByRowLateType(node.RowLateType))
      Fail(at + "/rowLateType", "unknown row late type " + Quote(node.RowLateType));
  }
  const json rows = Member(object, "rows", at);
  const std::string rowsAt = at + "/rows";
  if (!rows.IsArray()) Fail(rowsAt, "expected an array of rows, found " + TypeName(rows));
  node.Rows.reserve(rows.Size());
  for (std::size_t i = 0; i < rows.Size(); ++i)
    node.Rows.push_back(ReadRow(rows[i], rowsAt, i, *type));
}

void StdFileLoader::FailCell(const std::string& rowAt, std::size_t column,
                             const std::string& what) {
  Fail(Child(rowAt, column), what);
}

StdRow StdFileLoader::ReadRow(const json& row, const std::string& rowsAt, std::size_t index,
                              const StdSectionType& type) {
  // index npos: the row is the member rowsAt itself (a surface's values).
  const std::string at = index == std::string::npos ? rowsAt : Child(rowsAt, index);
  if (!row.IsArray()) Fail(at, "expected an array of values, found " + TypeName(row));
  if (row.Size() != type.Columns.size())
    Fail(at, "the row has " + std::to_string(row.Size()) + " values but its section type " +
                 Quote(type.Name) + " has " + std::to_string(type.Columns.size()) + " columns");
  StdRow cells;
  cells.reserve(row.Size());
  for (std::size_t i = 0; i < row.Size(); ++i)
    cells.push_back(ReadCell(row[i], type.Columns[i], at, i));
  return cells;
}

StdCell StdFileLoader::ReadCell(const json& v, const StdColumn& column, const std::string& rowAt,
                                std::size_t i) {
  auto expected = [&] {
    return std::string("column ") + Quote(column.Name) + " holds " + TypeWord(column.Type) +
           ", found ";
  };
  if (column.Type == ORKStdValueType_Text) {
    if (!v.IsString()) FailCell(rowAt, i, expected() + TypeName(v));
    return StdCell(std::in_place_type<std::string>, v.String());
  }
  if (column.Type == ORKStdValueType_Integer) {
    if (!v.IsInteger())
      FailCell(rowAt, i, expected() + (v.IsNumber() ? "a number with a fraction" : TypeName(v)));
    const bool fits = v.IsUnsigned() ? v.Unsigned() <= static_cast<unsigned long long>(INT_MAX)
                                     : v.Integer() >= INT_MIN && v.Integer() <= INT_MAX;
    if (!fits)
      FailCell(rowAt, i,
               "column " + Quote(column.Name) + ": " + v.IntegerText() +
                   " does not fit an integer cell");
    return StdCell(v.Integer());
  }
  if (!v.IsNumber()) FailCell(rowAt, i, expected() + TypeName(v));
  const double d = v.Real();
  if (!std::isfinite(d))
    FailCell(rowAt, i, "column " + Quote(column.Name) + ": the number is too large");
  return StdCell(d == 0 ? 0.0 : d);  // -0 is kept as 0, as it is written
}

void StdFileLoader::CheckUnitEntry(const StdNode& node, const std::string& at) {
  if (node.LateType != UnitEntryLateType) return;
  const char* magnitude = UnitMagnitude(node.Name);
  if (!magnitude) Fail(at + "/name", "a unit entry's name must contain \"Length\" or \"Angle\"");
  if (ORKUnitTable::FindBySymbol(magnitude, node.Text)) return;
  std::string known;
  for (const ORKUnitDefinition& u : ORKUnitTable::All()) {
    if (std::string(u.Magnitude) != magnitude) continue;
    known += known.empty() ? "" : ", ";
    known += Quote(u.Symbol);
  }
  Fail(at + "/text", "unknown " + std::string(magnitude) + " unit symbol " + Quote(node.Text) +
                         " (known: " + known + ")");
}

// A hole panel reads its units from a "Units" node beside its section; without one every value
// shows as 0 and every commit fails.
void StdFileLoader::CheckUnits(const std::vector<StdNode>& children) {
  const StdNode* units = nullptr;
  for (const StdNode& c : children)
    if (c.Name == "Units") units = &c;
  if (units && units->LateType == UnitsLateType) return;
  for (const StdNode& c : children)
    if (c.NodeKind == StdNode::Kind::Section)
      Fail(c.Pointer, "a hole section needs a node \"Units\" of late type " +
                          std::string(UnitsLateType) + " beside it, and " +
                          (units ? "the one there is of late type " + units->LateType
                                 : std::string("there is none")));
}

// Panels that look for the length unit by another rule than their neighbours' would read
// another entry: a units node holds exactly one of each.
void StdFileLoader::CheckUnitsNode(const StdNode& node) {
  if (node.LateType != UnitsLateType) return;
  for (const char* magnitude : {"Length", "Angle"}) {
    int count = 0;
    for (const StdNode& c : node.Children) {
      const char* m = c.LateType == UnitEntryLateType ? UnitMagnitude(c.Name) : nullptr;
      if (m && std::string_view(m) == magnitude) ++count;
    }
    if (count != 1)
      Fail(node.Pointer + "/children", "a units node needs exactly one " + std::string(magnitude) +
                                           " entry, and this one has " + std::to_string(count));
  }
}
