#include "StdFileLoader.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "ORKIStandardValue.h"
#include "ORKUnitTable.h"
#include "StdEditError.h"
#include "StdJsonReader.h"
#include "StdLateTypes.h"

namespace {
std::string TypeName(const nlohmann::ordered_json& v) {
  switch (v.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::object: return "an object";
    default: return "a number";
  }
}

std::string Quote(const std::string& s) { return nlohmann::json(s).dump(); }

std::string Child(const std::string& at, const std::string& key) { return at + "/" + key; }
std::string Child(const std::string& at, std::size_t index) { return at + "/" + std::to_string(index); }

const char* TypeWord(int type) {
  if (type == ORKStdValueType_Text) return "a text";
  if (type == ORKStdValueType_Integer) return "an integer";
  return "a real";
}
}  // namespace

StdLoadedFile StdFileLoader::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw StdEditError(StdEditError::BadInput, path + ": cannot read: " + std::strerror(errno));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw StdEditError(StdEditError::BadInput, path + ": cannot read: " + std::strerror(errno));
  return LoadText(bytes.str(), path);
}

StdLoadedFile StdFileLoader::LoadText(std::string_view text, const std::string& label) {
  json root = StdJsonReader::Parse(text, label);
  StdFileLoader loader(label);
  StdLoadedFile file;
  file.Document = loader.ReadDocument(root);
  file.Bytes = std::string(text);
  file.Label = label;
  return file;
}

void StdFileLoader::Fail(const std::string& at, const std::string& what) {
  throw StdEditError::InFile(_Label, at.empty() ? "/" : at, what);
}

const StdFileLoader::json& StdFileLoader::Member(const json& object, const char* key, const std::string& at) {
  auto it = object.find(key);
  if (it == object.end()) Fail(at, std::string("missing member \"") + key + "\"");
  return *it;
}

std::string StdFileLoader::Text(const json& value, const std::string& at) {
  if (!value.is_string()) Fail(at, "expected a string, found " + TypeName(value));
  return value.get<std::string>();
}

std::string StdFileLoader::Name(const json& value, const std::string& at) {
  std::string name = Text(value, at);
  if (name.empty()) Fail(at, "a node's name must not be empty");
  if (name.find('/') != std::string::npos) Fail(at, "a node's name must not hold \"/\" (it separates the levels of a path)");
  return name;
}

void StdFileLoader::OnlyMembers(const json& object, const std::string& at, std::initializer_list<const char*> allowed) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool known = false;
    for (const char* a : allowed) known = known || it.key() == a;
    if (!known) Fail(Child(at, it.key()), "unknown member " + Quote(it.key()));
  }
}

StdDocument StdFileLoader::ReadDocument(const json& root) {
  if (!root.is_object()) Fail("", "expected an object, found " + TypeName(root));
  OnlyMembers(root, "", {"format", "version", "name", "lateType", "readOnly", "notes", "sectionTypes", "children"});
  StdDocument doc;
  if (Text(Member(root, "format", ""), "/format") != StdDocument::FormatName)
    Fail("/format", std::string("not a standards file: expected \"") + StdDocument::FormatName + "\"");
  const json& version = Member(root, "version", "");
  if (!version.is_number_integer()) Fail("/version", "expected an integer, found " + TypeName(version));
  if (version.get<long long>() != StdDocument::CurrentVersion)
    Fail("/version", "version " + version.dump() + " is not known; this program reads version " +
                         std::to_string(StdDocument::CurrentVersion));
  doc.Name = Name(Member(root, "name", ""), "/name");
  doc.LateType = Text(Member(root, "lateType", ""), "/lateType");
  const StdLateType* late = StdLateTypes::Find(doc.LateType);
  if (!late) Fail("/lateType", "unknown late type " + Quote(doc.LateType));
  if (late->NodeKind != StdNode::Kind::Plain)
    Fail("/lateType", "the standard's root must be a node with children (" + StdLateTypes::NamesOf(StdNode::Kind::Plain) + ")");
  if (auto it = root.find("readOnly"); it != root.end()) {
    if (!it->is_boolean()) Fail("/readOnly", "expected true or false, found " + TypeName(*it));
    doc.ReadOnly = it->get<bool>();
  }
  if (auto it = root.find("notes"); it != root.end()) {
    if (!it->is_array()) Fail("/notes", "expected an array of strings, found " + TypeName(*it));
    for (std::size_t i = 0; i < it->size(); ++i) doc.Notes.push_back(Text((*it)[i], Child("/notes", i)));
  }
  ReadSectionTypes(Member(root, "sectionTypes", ""), "/sectionTypes", doc);
  const json& children = Member(root, "children", "");
  if (!children.is_array()) Fail("/children", "expected an array of nodes, found " + TypeName(children));
  std::set<std::string> names;
  for (std::size_t i = 0; i < children.size(); ++i) {
    StdNode node = ReadNode(children[i], Child("/children", i), doc, 1);
    if (!names.insert(node.Name).second) Fail(Child("/children", i) + "/name", "a sibling already has the name " + Quote(node.Name));
    doc.Children.push_back(std::move(node));
  }
  return doc;
}

void StdFileLoader::ReadSectionTypes(const json& types, const std::string& at, StdDocument& doc) {
  if (!types.is_object()) Fail(at, "expected an object of section types, found " + TypeName(types));
  for (auto it = types.begin(); it != types.end(); ++it) {
    std::string tat = Child(at, it.key());
    if (it.key().empty()) Fail(tat, "a section type needs a name");
    if (!it->is_array() || it->empty()) Fail(tat, "expected a non-empty array of columns");
    StdSectionType type;
    type.Name = it.key();
    std::set<std::string> seen;
    for (std::size_t i = 0; i < it->size(); ++i) {
      const json& c = (*it)[i];
      std::string cat = Child(tat, i);
      StdColumn column;
      if (c.is_string()) {
        column.Name = c.get<std::string>();
        column.Type = StdSectionType::DefaultType(column.Name, i == 0);
      } else if (c.is_object()) {
        OnlyMembers(c, cat, {"name", "type"});
        column.Name = Text(Member(c, "name", cat), cat + "/name");
        std::string word = Text(Member(c, "type", cat), cat + "/type");
        if (word == "text") column.Type = ORKStdValueType_Text;
        else if (word == "real") column.Type = ORKStdValueType_Real;
        else if (word == "integer") column.Type = ORKStdValueType_Integer;
        else Fail(cat + "/type", "unknown column type " + Quote(word) + " (text, real or integer)");
      } else {
        Fail(cat, "expected a column name or {\"name\", \"type\"}, found " + TypeName(c));
      }
      if (column.Name.empty()) Fail(cat, "a column needs a name");
      if (column.Name.find('.') != std::string::npos) Fail(cat, "a column name must not hold \".\" (it separates a cell key)");
      if (!seen.insert(column.Name).second) Fail(cat, "column " + Quote(column.Name) + " is given twice");
      if (i == 0 && column.Name != "Name") Fail(cat, "the first column must be the name column \"Name\"");
      if (i == 0 && column.Type != ORKStdValueType_Text) Fail(cat, "the name column must be a text");
      type.Columns.push_back(column);
    }
    doc.SectionTypes.push_back(std::move(type));
  }
}

StdNode StdFileLoader::ReadNode(const json& object, const std::string& at, const StdDocument& doc, int depth) {
  if (!object.is_object()) Fail(at, "expected a node object, found " + TypeName(object));
  if (depth > MaxDepth) Fail(at, "nodes are nested more than " + std::to_string(MaxDepth) + " levels deep");
  StdNode node;
  node.Pointer = at;
  node.Name = Name(Member(object, "name", at), at + "/name");
  node.LateType = Text(Member(object, "lateType", at), at + "/lateType");
  const StdLateType* late = StdLateTypes::Find(node.LateType);
  if (!late) Fail(at + "/lateType", "unknown late type " + Quote(node.LateType));
  node.NodeKind = late->NodeKind;
  switch (node.NodeKind) {
    case StdNode::Kind::Plain: {
      OnlyMembers(object, at, {"name", "lateType", "children"});
      const json& children = Member(object, "children", at);
      if (!children.is_array()) Fail(at + "/children", "expected an array of nodes, found " + TypeName(children));
      std::set<std::string> names;
      for (std::size_t i = 0; i < children.size(); ++i) {
        StdNode child = ReadNode(children[i], Child(at + "/children", i), doc, depth + 1);
        if (!names.insert(child.Name).second)
          Fail(Child(at + "/children", i) + "/name", "a sibling already has the name " + Quote(child.Name));
        node.Children.push_back(std::move(child));
      }
      break;
    }
    case StdNode::Kind::Entry:
      OnlyMembers(object, at, {"name", "lateType", "text"});
      node.Text = Text(Member(object, "text", at), at + "/text");
      CheckUnitEntry(node, at);
      break;
    case StdNode::Kind::Section:
    case StdNode::Kind::Surface: {
      bool section = node.NodeKind == StdNode::Kind::Section;
      if (section) OnlyMembers(object, at, {"name", "lateType", "sectionType", "rowLateType", "rows"});
      else OnlyMembers(object, at, {"name", "lateType", "sectionType", "values"});
      node.SectionType = Text(Member(object, "sectionType", at), at + "/sectionType");
      const StdSectionType* type = doc.FindSectionType(node.SectionType);
      if (!type) Fail(at + "/sectionType", "no section type " + Quote(node.SectionType) + " is declared in \"sectionTypes\"");
      if (section) {
        if (auto it = object.find("rowLateType"); it != object.end()) {
          node.RowLateType = Text(*it, at + "/rowLateType");
          if (!StdLateTypes::FindByRowLateType(node.RowLateType))
            Fail(at + "/rowLateType", "unknown row late type " + Quote(node.RowLateType));
        }
        const json& rows = Member(object, "rows", at);
        if (!rows.is_array()) Fail(at + "/rows", "expected an array of rows, found " + TypeName(rows));
        for (std::size_t i = 0; i < rows.size(); ++i) node.Rows.push_back(ReadRow(rows[i], Child(at + "/rows", i), *type));
      } else {
        node.Rows.push_back(ReadRow(Member(object, "values", at), at + "/values", *type));
      }
      break;
    }
  }
  return node;
}

StdRow StdFileLoader::ReadRow(const json& row, const std::string& at, const StdSectionType& type) {
  if (!row.is_array()) Fail(at, "expected an array of values, found " + TypeName(row));
  if (row.size() != type.Columns.size())
    Fail(at, "the row has " + std::to_string(row.size()) + " values but its section type " + Quote(type.Name) + " has " +
                 std::to_string(type.Columns.size()) + " columns");
  StdRow cells;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const json& v = row[i];
    const StdColumn& column = type.Columns[i];
    std::string cat = Child(at, i);
    std::string expected = std::string("column ") + Quote(column.Name) + " holds " + TypeWord(column.Type) + ", found ";
    if (column.Type == ORKStdValueType_Text) {
      if (!v.is_string()) Fail(cat, expected + TypeName(v));
      cells.emplace_back(v.get<std::string>());
    } else if (column.Type == ORKStdValueType_Integer) {
      if (!v.is_number_integer()) Fail(cat, expected + (v.is_number() ? "a number with a fraction" : TypeName(v)));
      bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX)
                                         : v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
      if (!fits) Fail(cat, "column " + Quote(column.Name) + ": " + v.dump() + " does not fit an integer cell");
      cells.emplace_back(v.get<long long>());
    } else {
      if (!v.is_number()) Fail(cat, expected + TypeName(v));
      double d = v.get<double>();
      if (!std::isfinite(d)) Fail(cat, "column " + Quote(column.Name) + ": the number is too large");
      cells.emplace_back(d);
    }
  }
  return cells;
}

void StdFileLoader::CheckUnitEntry(const StdNode& node, const std::string& at) {
  if (node.LateType != "ORKStd_UnitEntry") return;
  const char* magnitude = node.Name.find("Length") != std::string::npos  ? "Length"
                          : node.Name.find("Angle") != std::string::npos ? "Angle"
                                                                          : nullptr;
  if (!magnitude) Fail(at + "/name", "a unit entry's name must contain \"Length\" or \"Angle\"");
  if (ORKUnitTable::FindBySymbol(magnitude, node.Text)) return;
  std::string known;
  for (const ORKUnitDefinition& u : ORKUnitTable::All()) {
    if (std::string(u.Magnitude) != magnitude) continue;
    known += known.empty() ? "" : ", ";
    known += Quote(u.Symbol);
  }
  Fail(at + "/text", "unknown " + std::string(magnitude) + " unit symbol " + Quote(node.Text) + " (known: " + known + ")");
}
