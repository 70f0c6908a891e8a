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
// Anything the one pass does not take; StdFileLoader then reads the text.
struct Refused {};
[[noreturn]] void Refuse() { throw Refused{}; }

bool Digit(char c) { return c >= '0' && c <= '9'; }

constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

std::string Child(const std::string& at, std::size_t index) {
  return at + "/" + std::to_string(index);
}

// A skip looks at eight bytes at a time for the few that matter.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

// The high bit of each byte of w that equals c; exact up to the first such byte (a borrow may
// mark a later one).
std::uint64_t BytesOf(std::uint64_t w, unsigned char c) {
  const std::uint64_t x = w ^ (kOnes * c);
  return (x - kOnes) & ~x & kHighs;
}

std::size_t FirstMarked(std::uint64_t marks) {
  if constexpr (std::endian::native == std::endian::little)
    return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
  else
    return static_cast<std::size_t>(std::countl_zero(marks)) / 8;
}

// The first quote or bracket from p on; end when none.
const char* NextStructural(const char* p, const char* end) {
  for (; end - p >= 8; p += 8) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, 8);
    const std::uint64_t folded = w | (kOnes * 0x20);  // '[' -> '{', ']' -> '}'
    const std::uint64_t marks = BytesOf(w, '"') | BytesOf(folded, '{') | BytesOf(folded, '}');
    if (marks) return p + FirstMarked(marks);
  }
  while (p < end && *p != '"' && *p != '[' && *p != ']' && *p != '{' && *p != '}') ++p;
  return p;
}

// The quote that ends a string whose text starts at p, or a backslash before it; end when none.
const char* StringEnd(const char* p, const char* end) {
  for (; end - p >= 8; p += 8) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, 8);
    const std::uint64_t marks = BytesOf(w, '"') | BytesOf(w, '\\');
    if (marks) return p + FirstMarked(marks);
  }
  while (p < end && *p != '"' && *p != '\\') ++p;
  return p;
}

// Members of the document and of a node, as bits of a set.
enum : unsigned {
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
  if (holes && (!units || units->LateType != StdFileLoader::UnitsLateType)) Refuse();
}
}  // namespace

bool StdFastLoader::Load(std::string_view text, ORKStandard*& standard,
                         StdDocument& skeleton) noexcept {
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

void StdFastLoader::Expect(char c) {
  Space();
  if (_P >= _End || *_P != c) Refuse();
  ++_P;
}

bool StdFastLoader::NextMember(bool& first, std::string_view& key) {
  if (!NextElement(first, '}')) return false;
  key = String();
  Expect(':');
  return true;
}

bool StdFastLoader::NextElement(bool& first, char close) {
  Space();
  if (_P >= _End) Refuse();
  if (*_P == close) {
    ++_P;
    return false;
  }
  if (!first) {
    if (*_P != ',') Refuse();
    ++_P;
  }
  first = false;
  return true;
}

// Skips the value at _P without reading it; the read that comes later checks it.
void StdFastLoader::Skip() {
  Space();
  if (_P >= _End) Refuse();
  const char c = *_P;
  if (c == '"') {
    String();
    return;
  }
  if (c == '[' || c == '{') return SkipContainer();
  const char* begin = _P;
  while (_P < _End && *_P != ',' && *_P != ']' && *_P != '}' && *_P != ' ' && *_P != '\n' &&
         *_P != '\r' && *_P != '\t')
    ++_P;
  if (_P == begin) Refuse();
}

// Brackets matched outside strings; strings with escapes are refused, as String() refuses them.
// A large container's end is kept, so a member deferred inside one deferred before (a section's
// rows in nodes that came before the section types) is skipped the second time in one step.
void StdFastLoader::SkipContainer() {
  if (auto known = _Skipped.find(_P); known != _Skipped.end()) {
    _P = known->second;
    return;
  }
  constexpr std::size_t kKept = 4096;  // bytes: rows of a section, nodes, not single rows
  constexpr std::size_t kDeepest = 4 * StdFileLoader::MaxDepth + 8;
  _Opens.clear();
  for (const char* p = _P;; ++p) {
    p = NextStructural(p, _End);
    if (p >= _End) Refuse();
    if (*p == '"') {
      p = StringEnd(p + 1, _End);
      if (p >= _End || *p == '\\') Refuse();
      continue;
    }
    if (*p == '[' || *p == '{') {
      if (_Opens.size() >= kDeepest) Refuse();
      _Opens.push_back(p);
      continue;
    }
    const char* open = _Opens.back();
    if ((*open == '[') != (*p == ']')) Refuse();
    _Opens.pop_back();
    if (static_cast<std::size_t>(p - open) >= kKept) _Skipped.emplace(open, p + 1);
    if (_Opens.empty()) {
      _P = p + 1;
      return;
    }
  }
}

// A string without escapes, as its bytes in the text (escapes go the full loader's way).
std::string_view StdFastLoader::String() {
  Expect('"');
  const char* begin = _P;
  for (;;) {
    while (_P < _End) {
      const unsigned char c = static_cast<unsigned char>(*_P);
      if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
      ++_P;
    }
    if (_P >= _End) Refuse();
    const unsigned char c = static_cast<unsigned char>(*_P);
    if (c == '"') break;
    if (c < 0x80) Refuse();
    const std::size_t n =
        StdUtf8::SequenceLength(std::string_view(_P, static_cast<std::size_t>(_End - _P)), 0);
    if (n == 0) Refuse();
    _P += n;
  }
  std::string_view s(begin, static_cast<std::size_t>(_P - begin));
  ++_P;
  return s;
}

std::string StdFastLoader::Name() {
  std::string_view name = String();
  if (name.empty() || name.size() > StdFileLoader::MaxNameBytes ||
      name.find('/') != std::string_view::npos)
    Refuse();
  return std::string(name);
}

bool StdFastLoader::Boolean() {
  Space();
  std::string_view rest(_P, static_cast<std::size_t>(_End - _P));
  if (rest.substr(0, 4) == "true") {
    _P += 4;
    return true;
  }
  if (rest.substr(0, 5) == "false") {
    _P += 5;
    return false;
  }
  Refuse();
}

// Digits at p into m (every one, leading zeros too); how many.
int StdFastLoader::Digits(const char*& p, std::uint64_t& m) const {
  const char* first = p;
  for (; p < _End && Digit(*p); ++p) m = m * 10 + static_cast<unsigned>(*p - '0');
  return static_cast<int>(p - first);
}

// The exponent part at p, if there is one ("e", a sign, digits).
int StdFastLoader::ExponentPart(const char*& p) const {
  if (p >= _End || (*p != 'e' && *p != 'E')) return 0;
  ++p;
  int sign = 1;
  if (p < _End && (*p == '+' || *p == '-')) sign = *p++ == '-' ? -1 : 1;
  if (p >= _End || !Digit(*p)) Refuse();
  int e = 0;
  for (; p < _End && Digit(*p); ++p)
    if (e < 100000) e = e * 10 + (*p - '0');
  return sign * e;
}

void StdFastLoader::ReadNumber(Number& n) {
  Space();
  n = Number();
  n.Begin = _P;
  const char* p = _P;
  if (p < _End && *p == '-') {
    n.Negative = true;
    ++p;
  }
  if (p >= _End || !Digit(*p)) Refuse();
  // More than 19 digits and the mantissa is not exact.
  std::uint64_t m = 0;
  int digits = 1;
  if (*p == '0')
    ++p;
  else
    digits = Digits(p, m);
  int exponent = 0;
  if (p < _End && *p == '.') {
    n.Integral = false;
    ++p;
    const int fraction = Digits(p, m);
    if (fraction == 0) Refuse();
    digits += fraction;
    exponent = -fraction;
  }
  const char* beforeExponent = p;
  exponent += ExponentPart(p);
  if (p != beforeExponent) n.Integral = false;
  _P = p;
  n.Exact = digits <= 19;
  n.Mantissa = m;
  n.Digits = digits;
  n.Exponent = exponent;
  if (!n.Exact)  // then only whether any digit before the exponent is not a zero
    n.Mantissa = std::find_if(n.Begin, beforeExponent,
                              [](char c) { return c >= '1' && c <= '9'; }) != beforeExponent;
}

double StdFastLoader::Real() {
  Number n;
  ReadNumber(n);
  double value = 0;
  if (n.Exact && n.Mantissa <= (1ull << 53) && n.Exponent >= -22 && n.Exponent <= 22) {
    // Both operands exact: one correctly rounded operation.
    value = static_cast<double>(n.Mantissa);
    value = n.Exponent < 0 ? value / kPowers[-n.Exponent] : value * kPowers[n.Exponent];
    if (n.Negative) value = -value;
  } else if (n.Integral && n.Exact) {
    value = static_cast<double>(n.Mantissa);
    if (n.Negative) value = -value;
  } else {
    auto [end, ec] = fast_float::from_chars(n.Begin, _P, value);
    if (ec != std::errc() || end != _P) Refuse();
  }
  // Beyond a double, or a non-zero number that would read as 0: the full loader refuses both.
  if (StdDecimal::Judge(std::string_view(n.Begin, static_cast<std::size_t>(_P - n.Begin)), value) !=
      StdDecimal::Verdict::Number)
    Refuse();
  return value == 0 ? 0.0 : value;  // -0 is kept as 0
}

int StdFastLoader::Integer() {
  Number n;
  ReadNumber(n);
  if (!n.Integral || !n.Exact || n.Digits > 10) Refuse();
  const long long v =
      n.Negative ? -static_cast<long long>(n.Mantissa) : static_cast<long long>(n.Mantissa);
  if (v < INT_MIN || v > INT_MAX) Refuse();
  return static_cast<int>(v);
}

void StdFastLoader::CreateStandard() {
  if (_Standard) return;
  _Standard = ORKStandard::Create(_Doc.Name, _Doc.LateType.c_str());
  if (!_Standard) Refuse();
}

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
  const char* resume = _P;
  for (const Deferred& d : later) {
    _P = d.Begin;
    take(d.Bit);
    if (_P != d.End) Refuse();
  }
  _P = resume;
}

void StdFastLoader::Document() {
  Expect('{');
  unsigned seen = 0, done = 0;
  bool first = true;
  std::string_view key;
  std::vector<Deferred> later;
  // The section types need the standard (its name and late type), the nodes the types too.
  const auto ready = [&done](unsigned bit) {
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
    if (!bit || (seen & bit) || bit > kChildren) Refuse();
    seen |= bit;
    if (ready(bit))
      take(bit);
    else
      Defer(later, bit);
  }
  ReadDeferred(later, take);
  if (seen != (seen | kFormat | kVersion | kName | kLateType | kSectionTypes | kChildren)) Refuse();
  Space();
  if (_P != _End) Refuse();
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
    if (FAILED(_Standard->Values()->DeclareSectionType(type.Name, columns))) Refuse();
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
    if (column.Name.empty() || column.Name.find('.') != std::string::npos ||
        !seen.insert(column.Name).second)
      Refuse();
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
    column.Type = word == "text"      ? ORKStdValueType_Text
                  : word == "real"    ? ORKStdValueType_Real
                  : word == "integer" ? ORKStdValueType_Integer
                                      : 0;
    if (column.Type == 0) Refuse();
  }
  if (members != 3) Refuse();
  return column;
}

void StdFastLoader::Children(const std::string& parentPath, const std::string& at, int depth,
                             std::vector<StdNode>& out) {
  Expect('[');
  std::unordered_set<std::string> names;
  bool first = true;
  while (NextElement(first, ']')) {
    StdNode node = Node(parentPath, Child(at, out.size()), depth);
    if (!names.insert(node.Name).second) Refuse();
    out.push_back(std::move(node));
  }
  CheckUnits(out);
}

StdNode StdFastLoader::Node(const std::string& parentPath, const std::string& at, int depth) {
  if (depth > StdFileLoader::MaxDepth) Refuse();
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
  if (!n.Required || (n.Seen & n.Required) != n.Required) Refuse();
  return std::move(n.Node);
}

// A node's name and late type say what else it may carry; its rows or values need its section
// type too.
bool StdFastLoader::NodeReady(unsigned bit, const NodeState& n) const {
  if (bit == kName || bit == kLateType) return true;
  const unsigned needs =
      bit == kRows || bit == kValues ? kName | kLateType | kSectionType : kName | kLateType;
  return (n.Done & needs) == needs;
}

void StdFastLoader::TakeNodeMember(unsigned bit, NodeState& n) {
  if (!(bit & n.Allowed)) Refuse();
  NodeMember(bit, n);
  n.Done |= bit;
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
  if (FAILED(_Standard->AddNode(n.ParentPath, node.Name, node.LateType.c_str()))) Refuse();
  Children(n.ParentPath + "/" + node.Name, n.At + "/children", n.Depth + 1, node.Children);
  if (node.LateType != StdFileLoader::UnitsLateType) return;
  int lengths = 0, angles = 0;
  for (const StdNode& c : node.Children) {
    const char* magnitude = c.LateType == StdFileLoader::UnitEntryLateType
                                ? StdFileLoader::UnitMagnitude(c.Name)
                                : nullptr;
    lengths += magnitude && std::string_view(magnitude) == "Length";
    angles += magnitude && std::string_view(magnitude) == "Angle";
  }
  if (lengths != 1 || angles != 1) Refuse();
}

void StdFastLoader::EntryText(NodeState& n) {
  StdNode& node = n.Node;
  node.Text = std::string(String());
  if (node.LateType == StdFileLoader::UnitEntryLateType) {
    const char* magnitude = StdFileLoader::UnitMagnitude(node.Name);
    if (!magnitude || !ORKUnitTable::FindBySymbol(magnitude, node.Text)) Refuse();
  }
  if (FAILED(_Standard->AddEntry(n.ParentPath, node.Name, node.LateType.c_str(), node.Text)))
    Refuse();
}

void StdFastLoader::SectionRows(NodeState& n) {
  const StdNode& node = n.Node;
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
  if (section < 0 || values->RowCount(section) != 1) Refuse();
  std::vector<ORKStandardCellView> cells;
  Row(*n.Type, cells);
  for (std::size_t c = 0; c < cells.size(); ++c) {
    const ORKStandardCellView& v = cells[c];
    ORKStandardCellValue value;
    if (const auto* text = std::get_if<std::string_view>(&v))
      value = ORKUnicodeString(std::string(*text));
    else if (const auto* i = std::get_if<int>(&v))
      value = *i;
    else
      value = std::get<double>(v);
    if (FAILED(values->WriteCell(section, static_cast<int>(c) + 1, 1, value))) Refuse();
  }
}

void StdFastLoader::Flush(int section, std::vector<ORKStandardCellView>& cells) {
  if (!cells.empty() &&
      FAILED(_Standard->Values()->AppendRows(section, cells.data(), cells.size())))
    Refuse();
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
    if (++rows % kBlock == 0) Flush(section, cells);
  }
  Flush(section, cells);
}

void StdFastLoader::Row(const StdSectionType& type, std::vector<ORKStandardCellView>& cells) {
  Expect('[');
  for (std::size_t c = 0; c < type.Columns.size(); ++c) {
    if (c) Expect(',');
    cells.push_back(Cell(type.Columns[c].Type));
  }
  Expect(']');
}

ORKStandardCellView StdFastLoader::Cell(int type) {
  if (type == ORKStdValueType_Text) return String();
  if (type == ORKStdValueType_Integer) return Integer();
  return Real();
}
