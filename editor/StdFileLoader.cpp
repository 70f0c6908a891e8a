#include "StdFileLoader.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "ORKIStandardValue.h"
#include "ORKUnitTable.h"
#include "StdEditError.h"
#include "StdJsonReader.h"
#include "StdLateTypes.h"
#include "StdSafeText.h"

namespace {
// The words complete a message ending in "found "; whichever kinds of number the reader tells
// apart, they share the default.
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

// Both overloads add one level to a pointer: Child("/children", 2) gives "/children/2".
std::string Child(const std::string& at, std::string_view key) {
  return at + "/" + std::string(key);
}
std::string Child(const std::string& at, std::size_t index) {
  return at + "/" + std::to_string(index);
}

// Whatever is neither text nor integer counts as real here, and ReadCell splits the types the same
// way, so message and check agree.
const char* TypeWord(int type) {
  if (type == ORKStdValueType_Text) return "a text";
  if (type == ORKStdValueType_Integer) return "an integer";
  return "a real";
}
}  // namespace

// The path doubles as the label, so messages about the contents name the file as the read errors
// do.
StdLoadedFile StdFileLoader::LoadFile(const std::string& path) {
  return LoadText(ReadFile(path), path);
}

std::string StdFileLoader::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw StdEditError(StdEditError::BadInput, path + ": cannot read: " + std::strerror(errno));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad())
    throw StdEditError(StdEditError::BadInput, path + ": cannot read: " + std::strerror(errno));
  return std::move(bytes).str();
}

StdLoadedFile StdFileLoader::LoadText(std::string_view text, const std::string& label) {
  StdJsonTree tree = StdJsonReader::Parse(text, label);
  StdFileLoader loader(label);
  StdLoadedFile file;
  file.Document = loader.ReadDocument(tree.Root());
  file.Bytes = std::string(text);
  file.Label = label;
  return file;
}

// Never returns, which the callers rely on: many use a value right after the check that would have
// failed. The root's pointer is empty and is shown as "/"; a long one is cut.
void StdFileLoader::Fail(const std::string& at, const std::string& what) {
  throw StdEditError::InFile(_Label, at.empty() ? "/" : StdSafeText::Cut(at), what);
}

// For required members only. Optional ones call Find themselves and test the result, which is
// false when the member is absent.
StdFileLoader::json StdFileLoader::Member(const json& object, const char* key,
                                          const std::string& at) {
  json member = object.Find(key);
  if (!member) Fail(at, std::string("missing member \"") + key + "\"");
  return member;
}

// An empty string passes; where one is not wanted the caller checks for it, as Name does.
std::string StdFileLoader::Text(const json& value, const std::string& at) {
  if (!value.IsString()) Fail(at, "expected a string, found " + TypeName(value));
  return std::string(value.String());
}

std::string StdFileLoader::Name(const json& value, const std::string& at) {
  std::string name = Text(value, at);
  if (name.empty()) Fail(at, "a node's name must not be empty");
  if (name.find('/') != std::string::npos)
    Fail(at, "a node's name must not hold \"/\" (it separates the levels of a path)");
  return name;
}

// Makes a misspelt optional member an error: "readonly" for "readOnly" would otherwise be ignored
// and the document would silently keep its default.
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
  std::set<std::string> names;
  doc.Children.reserve(children.Size());
  for (std::size_t i = 0; i < children.Size(); ++i) {
    StdNode node = ReadNode(children[i], Child("/children", i), doc, 1);
    if (!names.insert(node.Name).second)
      Fail(Child("/children", i) + "/name", "a sibling already has the name " + Quote(node.Name));
    doc.Children.push_back(std::move(node));
  }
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
      const json c = columns[i];
      std::string cat = Child(tat, i);
      StdColumn column;
      if (c.IsString()) {
        column.Name = std::string(c.String());
        column.Type = StdSectionType::DefaultType(column.Name, i == 0);
      } else if (c.IsObject()) {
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
      } else {
        Fail(cat, "expected a column name or {\"name\", \"type\"}, found " + TypeName(c));
      }
      if (column.Name.empty()) Fail(cat, "a column needs a name");
      if (column.Name.find('.') != std::string::npos)
        Fail(cat, "a column name must not hold \".\" (it separates a cell key)");
      if (!seen.insert(column.Name).second)
        Fail(cat, "column " + Quote(column.Name) + " is given twice");
      if (i == 0 && column.Name != "Name")
        Fail(cat, "the first column must be the name column \"Name\"");
      if (i == 0 && column.Type != ORKStdValueType_Text)
        Fail(cat, "the name column must be a text");
      type.Columns.push_back(column);
    }
    doc.SectionTypes.push_back(std::move(type));
  }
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
    case StdNode::Kind::Plain: {
      OnlyMembers(object, at, {"name", "lateType", "children"});
      const json children = Member(object, "children", at);
      if (!children.IsArray())
        Fail(at + "/children", "expected an array of nodes, found " + TypeName(children));
      std::set<std::string> names;
      node.Children.reserve(children.Size());
      for (std::size_t i = 0; i < children.Size(); ++i) {
        StdNode child = ReadNode(children[i], Child(at + "/children", i), doc, depth + 1);
        if (!names.insert(child.Name).second)
          Fail(Child(at + "/children", i) + "/name",
               "a sibling already has the name " + Quote(child.Name));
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
      if (section)
        OnlyMembers(object, at, {"name", "lateType", "sectionType", "rowLateType", "rows"});
      else
        OnlyMembers(object, at, {"name", "lateType", "sectionType", "values"});
      node.SectionType = Text(Member(object, "sectionType", at), at + "/sectionType");
      const StdSectionType* type = doc.FindSectionType(node.SectionType);
      if (!type)
        Fail(at + "/sectionType",
             "no section type " + Quote(node.SectionType) + " is declared in \"sectionTypes\"");
      if (section) {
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
      } else {
        node.Rows.push_back(
            ReadRow(Member(object, "values", at), at + "/values", std::string::npos, *type));
      }
      break;
    }
  }
  return node;
}

// The cell's pointer is put together only here, so the cells that pass cost no string for it.
void StdFileLoader::FailCell(const std::string& rowAt, std::size_t column,
                             const std::string& what) {
  Fail(Child(rowAt, column), what);
}

StdRow StdFileLoader::ReadRow(const json& row, const std::string& rowsAt, std::size_t index,
                              const StdSectionType& type) {
  // index npos: the row is the member rowsAt itself (a surface's values).
  auto at = [&] { return index == std::string::npos ? rowsAt : Child(rowsAt, index); };
  if (!row.IsArray()) Fail(at(), "expected an array of values, found " + TypeName(row));
  if (row.Size() != type.Columns.size())
    Fail(at(), "the row has " + std::to_string(row.Size()) + " values but its section type " +
                   Quote(type.Name) + " has " + std::to_string(type.Columns.size()) + " columns");
  StdRow cells;
  cells.reserve(row.Size());
  for (std::size_t i = 0; i < row.Size(); ++i) {
    const json v = row[i];
    const StdColumn& column = type.Columns[i];
    auto expected = [&] {
      return std::string("column ") + Quote(column.Name) + " holds " + TypeWord(column.Type) +
             ", found ";
    };
    if (column.Type == ORKStdValueType_Text) {
      if (!v.IsString()) FailCell(at(), i, expected() + TypeName(v));
      cells.emplace_back(std::in_place_type<std::string>, v.String());
    } else if (column.Type == ORKStdValueType_Integer) {
      if (!v.IsInteger())
        FailCell(at(), i, expected() + (v.IsNumber() ? "a number with a fraction" : TypeName(v)));
      bool fits = v.IsUnsigned() ? v.Unsigned() <= static_cast<unsigned long long>(INT_MAX)
                                 : v.Integer() >= INT_MIN && v.Integer() <= INT_MAX;
      if (!fits)
        FailCell(at(), i,
                 "column " + Quote(column.Name) + ": " + v.IntegerText() +
                     " does not fit an integer cell");
      cells.emplace_back(v.Integer());
    } else {
      if (!v.IsNumber()) FailCell(at(), i, expected() + TypeName(v));
      double d = v.Real();
      if (!std::isfinite(d))
        FailCell(at(), i, "column " + Quote(column.Name) + ": the number is too large");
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
  Fail(at + "/text", "unknown " + std::string(magnitude) + " unit symbol " + Quote(node.Text) +
                         " (known: " + known + ")");
}
