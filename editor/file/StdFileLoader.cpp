/*
 * Turns a standards file into a StdDocument, or throws a StdEditError at the first thing it does
 * not accept, naming the place and what was found there. Text goes from ReadFile through the NUL
 * check and the JSON parser into a tree, which ReadDocument then walks from the root down,
 * ReadNode and ReadChildren calling each other for nested nodes. Section types have to be in the
 * document before the children are read, because rows are checked against their columns. Checks
 * that compare siblings, such as the one for units, run once a whole list is in. Paths like
 * "/children/0/rows/3" are built on the way down, so that a refusal can say where it happened.
 */
#include "StdFileLoader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_set>

#include "ORKIStandardValue.h"
#include "ORKUnitTable.h"
#include "StdCommandFiles.h"
#include "StdEditError.h"
#include "StdJsonReader.h"
#include "StdLateTypes.h"
#include "StdMessages.h"
#include "StdSafeText.h"
#include "StdSystemError.h"

namespace {
// What was found where something else was expected ("expected X, found Y").
std::string TypeName(const StdJsonValue& v) {
  switch (v.Kind()) {
    case StdJsonValue::Type::Null:
      return "null";
    case StdJsonValue::Type::Boolean:
      return StdMessages::Text("load.foundBoolean", "a boolean");
    case StdJsonValue::Type::String:
      return StdMessages::Text("load.foundString", "a string");
    case StdJsonValue::Type::Array:
      return StdMessages::Text("load.foundArray", "an array");
    case StdJsonValue::Type::Object:
      return StdMessages::Text("load.foundObject", "an object");
    // A kind not named above is worded as a number, so a new kind in StdJsonValue needs a case of
    // its own here.
    default:
      return StdMessages::Text("load.foundNumber", "a number");
  }
}

// A text of the file as JSON writes it, so that it can be copied back exactly.
std::string Quote(std::string_view s) { return StdSafeText::Quote(s); }

// "expected X, found Y", as every member's check says it.
std::string Found(const std::string& expected, const StdJsonValue& v) {
  return StdMessages::Text("load.expectedFound", "expected /p1, found /p2",
                           {expected, TypeName(v)});
}

std::string Child(const std::string& at, std::string_view key) {
  return at + "/" + std::string(key);
}
// Child("/children", 2) gives "/children/2"; indexes count from 0, as in the tree.
std::string Child(const std::string& at, std::size_t index) {
  return at + "/" + std::to_string(index);
}

// A type that is neither text nor integer is worded as a real, the same fall-through ReadCell uses
// when it checks a cell.
std::string TypeWord(int type) {
  if (type == ORKStdValueType_Text) return StdMessages::Text("load.holdsText", "a text");
  if (type == ORKStdValueType_Integer) return StdMessages::Text("load.holdsInteger", "an integer");
  return StdMessages::Text("load.holdsReal", "a real");
}

std::string KindWord(StdFileLoader::FileKind kind) {
  switch (kind) {
    case StdFileLoader::FileKind::Csv:
      return StdMessages::Text("file.kindCsv", "a CSV file");
    case StdFileLoader::FileKind::Map:
      return StdMessages::Text("file.kindMap", "a map file");
    default:
      return StdMessages::Text("file.kindStandard", "a standards file");
  }
}

std::string SiblingHas(const std::string& name) {
  return StdMessages::Text("load.siblingName", "a sibling already has the name /p1", {Quote(name)});
}

// Takes the errno value as an argument, so the caller reads it right after the failed call, before
// another call can change it.
std::string CannotRead(int error) {
  return StdMessages::Text("file.cannotRead", "cannot read: /p1", {StdSystemError::Text(error)});
}
}  // namespace

StdLoadedFile StdFileLoader::LoadFile(const std::string& path) {
  return LoadText(ReadFile(path), path);
}

// Gives the file's bytes unchecked as to content; the kind only chooses the words of the messages.
// Refusals are thrown as BadInput with the path in front.
std::string StdFileLoader::ReadFile(const std::string& path, FileKind kind) {
  // Throws and so never returns, which is why the checks below go on without an else or a return.
  auto fail = [&](const std::string& what) {
    throw StdEditError(StdEditError::BadInput, path + ": " + what);
  };
  // Opened without waiting (a FIFO would block until a writer came) and looked at before a byte
  // is read: only a regular file of a sensible size is read.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) fail(CannotRead(errno));
  // Closes the descriptor on every way out, including the throws made by fail and a failed
  // allocation.
  struct Closer {
    int Fd;
    ~Closer() { close(Fd); }
  } closer{fd};
  struct stat st {};
  // Asks about the open descriptor and not the path, so the file that is checked is the one that
  // is read, even if the path is pointed elsewhere in between.
  if (fstat(fd, &st) != 0) fail(CannotRead(errno));
  if (!S_ISREG(st.st_mode))
    fail(S_ISDIR(st.st_mode)
             ? StdMessages::Text("file.isFolder", "is a folder, not /p1", {KindWord(kind)})
         : S_ISFIFO(st.st_mode)
             ? StdMessages::Text("file.isFifo", "is a FIFO, not /p1", {KindWord(kind)})
         : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)
             ? StdMessages::Text("file.isDevice", "is a device, not /p1", {KindWord(kind)})
             : StdMessages::Text("file.notRegular", "is not a regular file, not /p1",
                                 {KindWord(kind)}));
  // Device and inode together identify the file however its path is spelled. The call comes after
  // the check for a regular file but before the one for size, so a file that is too large is
  // passed on as well.
  StdCommandFiles::Read({st.st_dev, st.st_ino}, path);
  const std::string most = std::to_string(MaxFileBytes);
  // A file of exactly MaxFileBytes is still taken.
  if (st.st_size > MaxFileBytes)
    fail(StdMessages::Text("file.tooLarge",
                           "is /p1 bytes, more than the bytes /p2 may have (less than 2 GiB: /p3)",
                           {std::to_string(st.st_size), KindWord(kind), most}));
  std::string bytes;
  // One byte beyond the size, so that the read which finds the end finds room and the text is
  // never regrown (which would double it) for a file that stayed as it was.
  bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  constexpr auto Max = static_cast<std::size_t>(MaxFileBytes);
  std::size_t done = 0;
  for (;;) {
    // A full buffer means the file holds more than fstat said. For an unchanged file of 100 bytes
    // the buffer has 101: the first read may bring 100, the next has room for one byte and returns
    // 0, and this branch is not entered.
    if (done == bytes.size()) {
      // The file may have grown since: read on, one byte past the limit at most.
      if (done > Max)
        fail(StdMessages::Text(
            "file.grew",
            "grew beyond the bytes /p1 may have (less than 2 GiB: /p2) while it was read",
            {KindWord(kind), most}));
      // Grows by 64 KiB at most and stops at Max + 1 bytes. Filling that last byte proves the file
      // is over the limit, and the check above then refuses it, so a file that keeps growing
      // cannot keep the loop going.
      bytes.resize(std::min<std::size_t>(done + 65536, Max + 1));
    }
    // One read may bring fewer bytes than asked for, so only a return of 0 counts as the end.
    const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // A signal interrupted the call before it read anything; the same read is simply tried
      // again.
      if (errno == EINTR) continue;
      fail(CannotRead(errno));
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  // Cuts off the spare room, which would otherwise stay as NUL bytes and be refused by CheckText.
  bytes.resize(done);
  return bytes;
}

// Runs before the parser, so a NUL byte gets this message with its line and column and not a
// general complaint about syntax.
void StdFileLoader::CheckText(std::string_view text, const std::string& label) {
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos)
    throw StdEditError::InFile(label, StdJsonReader::LineColumn(text, nul),
                               StdMessages::Text("load.nulByte",
                                                 "a NUL byte: a standards file is text and holds "
                                                 "none"));
}

// Looks for the word anywhere in the name, minding case, and tries "Length" first: a name holding
// both words counts as a length. Null means neither is there. CheckUnitEntry and CheckUnitsNode
// both use it, so they agree on what an entry measures.
const char* StdFileLoader::UnitMagnitude(const std::string& entryName) {
  if (entryName.find("Length") != std::string::npos) return "Length";
  if (entryName.find("Angle") != std::string::npos) return "Angle";
  return nullptr;
}

// The label stands for the file in messages and need not be a path. The tree is a local that lasts
// until ReadDocument is done with the values made on it; the bytes are copied only once the
// document was accepted.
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

// Always throws. Callers depend on that: they use a pointer right after a null check that ends in
// Fail. An empty path means the root and is shown as "/".
void StdFileLoader::Fail(const std::string& at, const std::string& what) {
  throw StdEditError::InFile(_Label, at.empty() ? "/" : StdSafeText::Cut(at), what);
}

// For members that must be there. Optional ones are looked up with Find directly, where absence is
// no error.
StdFileLoader::json StdFileLoader::Member(const json& object, const char* key,
                                          const std::string& at) {
  json member = object.Find(key);
  if (!member) Fail(at, StdMessages::Text("load.missingMember", "missing member \"/p1\"", {key}));
  return member;
}

std::string StdFileLoader::Text(const json& value, const std::string& at) {
  if (!value.IsString()) Fail(at, Found(StdMessages::Text("load.aString", "a string"), value));
  return std::string(value.String());
}

// The limit counts bytes, not characters: in UTF-8 an "é" uses two of them. A name of exactly
// MaxNameBytes passes. The same rules hold for the standard's own name and for the names of nodes.
std::string StdFileLoader::Name(const json& value, const std::string& at) {
  std::string name = Text(value, at);
  if (name.empty())
    Fail(at, StdMessages::Text("load.emptyName", "a node's name must not be empty"));
  if (name.size() > MaxNameBytes)
    Fail(at, StdMessages::Text("load.longName",
                               "the name is /p1 bytes long, more than the /p2 a name may have",
                               {std::to_string(name.size()), std::to_string(MaxNameBytes)}));
  if (name.find('/') != std::string::npos)
    Fail(at, StdMessages::Text("load.slashInName",
                               "a node's name must not hold \"/\" (it separates the levels of a "
                               "path)"));
  return name;
}

// Refuses members that are not in the list but does not notice missing ones; that is left to
// Member. The first unknown one in the object's order is reported, with its own key in the path.
void StdFileLoader::OnlyMembers(const json& object, const std::string& at,
                                std::initializer_list<const char*> allowed) {
  for (std::size_t i = 0; i < object.Size(); ++i) {
    std::string_view key = object.KeyAt(i);
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    if (!known)
      Fail(Child(at, key),
           StdMessages::Text("load.unknownMember", "unknown member /p1", {Quote(key)}));
  }
}

StdDocument StdFileLoader::ReadDocument(const json& root) {
  if (!root.IsObject()) Fail("", Found(StdMessages::Text("load.anObject", "an object"), root));
  OnlyMembers(
      root, "",
      {"format", "version", "name", "lateType", "readOnly", "notes", "sectionTypes", "children"});
  StdDocument doc;
  if (Text(Member(root, "format", ""), "/format") != StdDocument::FormatName)
    Fail("/format", StdMessages::Text("load.notStandards", "not a standards file: expected \"/p1\"",
                                      {StdDocument::FormatName}));
  const json version = Member(root, "version", "");
  if (!version.IsInteger())
    Fail("/version", Found(StdMessages::Text("load.anInteger", "an integer"), version));
  // Only the current version is read; older and newer ones are both refused, with no conversion.
  if (version.Integer() != StdDocument::CurrentVersion)
    Fail("/version",
         StdMessages::Text("load.unknownVersion",
                           "version /p1 is not known; this program reads version /p2",
                           {version.IntegerText(), std::to_string(StdDocument::CurrentVersion)}));
  doc.Name = Name(Member(root, "name", ""), "/name");
  doc.LateType = Text(Member(root, "lateType", ""), "/lateType");
  const StdLateType* late = StdLateTypes::Find(doc.LateType);
  if (!late)
    Fail("/lateType",
         StdMessages::Text("load.unknownLateType", "unknown late type /p1", {Quote(doc.LateType)}));
  // The root goes through no ReadNode, so its kind is checked here: "children" is read from it
  // below, and only a plain node has children. The pointer is not null here, since Fail has thrown
  // otherwise.
  if (late->NodeKind != StdNode::Kind::Plain)
    Fail("/lateType", StdMessages::Text("load.rootKind",
                                        "the standard's root must be a node with children (/p1)",
                                        {StdLateTypes::NamesOf(StdNode::Kind::Plain)}));
  // Optional: when it is absent, the document keeps the value StdDocument starts with.
  if (json readOnly = root.Find("readOnly")) {
    if (!readOnly.IsBoolean())
      Fail("/readOnly", Found(StdMessages::Text("load.aBoolean", "true or false"), readOnly));
    doc.ReadOnly = readOnly.Boolean();
  }
  if (json notes = root.Find("notes")) {
    if (!notes.IsArray())
      Fail("/notes",
           Found(StdMessages::Text("load.anArrayOfStrings", "an array of strings"), notes));
    for (std::size_t i = 0; i < notes.Size(); ++i)
      doc.Notes.push_back(Text(notes[i], Child("/notes", i)));
  }
  // Has to come before the children, since ReadRows looks up each section type in doc. Members are
  // found by name, so their order in the file does not matter.
  ReadSectionTypes(Member(root, "sectionTypes", ""), "/sectionTypes", doc);
  const json children = Member(root, "children", "");
  if (!children.IsArray())
    Fail("/children",
         Found(StdMessages::Text("load.anArrayOfNodes", "an array of nodes"), children));
  // Holds the names of this one list, so nodes under different parents may share a name.
  std::unordered_set<std::string> names;
  doc.Children.reserve(children.Size());
  for (std::size_t i = 0; i < children.Size(); ++i) {
    // The root's children are level 1, so MaxDepth counts the levels below the root.
    StdNode node = ReadNode(children[i], Child("/children", i), doc, 1);
    if (!names.insert(node.Name).second)
      Fail(Child("/children", i) + "/name", SiblingHas(node.Name));
    doc.Children.push_back(std::move(node));
  }
  // Waits for the whole list because the "Units" node may stand after the sections that need it.
  CheckUnits(doc.Children);
  return doc;
}

// Keeps the types in the file's order. An empty object is accepted, but then a section or surface
// in the file is refused for its undeclared type.
void StdFileLoader::ReadSectionTypes(const json& types, const std::string& at, StdDocument& doc) {
  if (!types.IsObject())
    Fail(at, Found(StdMessages::Text("load.anObjectOfTypes", "an object of section types"), types));
  for (std::size_t t = 0; t < types.Size(); ++t) {
    const std::string_view key = types.KeyAt(t);
    const json columns = types[t];
    std::string tat = Child(at, key);
    if (key.empty()) Fail(tat, StdMessages::Text("load.typeName", "a section type needs a name"));
    if (!columns.IsArray() || columns.Size() == 0)
      Fail(tat, StdMessages::Text("load.noColumns", "expected a non-empty array of columns"));
    StdSectionType type;
    type.Name = std::string(key);
    // Started afresh for each type, so two types may have columns of the same name. As the first
    // column must be "Name", this also refuses a second "Name" further on.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < columns.Size(); ++i) {
      std::string cat = Child(tat, i);
      StdColumn column = ReadColumn(columns[i], cat, i == 0);
      if (!seen.insert(column.Name).second)
        Fail(cat, StdMessages::Text("load.columnTwice", "column /p1 is given twice",
                                    {Quote(column.Name)}));
      type.Columns.push_back(column);
    }
    doc.SectionTypes.push_back(std::move(type));
  }
}

// A column is either a bare name, whose type follows from the name and whether it comes first, or
// an object that states both. Both forms end in Checked, so they obey the same rules.
StdColumn StdFileLoader::ReadColumn(const json& c, const std::string& cat, bool first) {
  StdColumn column;
  if (c.IsString()) {
    column.Name = std::string(c.String());
    column.Type = StdSectionType::DefaultType(column.Name, first);
    return Checked(column, cat, first);
  }
  if (!c.IsObject())
    Fail(cat, Found(StdMessages::Text("load.aColumn", "a column name or {\"name\", \"type\"}"), c));
  OnlyMembers(c, cat, {"name", "type"});
  column.Name = Text(Member(c, "name", cat), cat + "/name");
  // Compared exactly: "Text" with a capital is refused.
  std::string word = Text(Member(c, "type", cat), cat + "/type");
  if (word == "text")
    column.Type = ORKStdValueType_Text;
  else if (word == "real")
    column.Type = ORKStdValueType_Real;
  else if (word == "integer")
    column.Type = ORKStdValueType_Integer;
  else
    Fail(cat + "/type",
         StdMessages::Text("load.unknownColumnType",
                           "unknown column type /p1 (text, real or integer)", {Quote(word)}));
  return Checked(column, cat, first);
}

// Returns the column unchanged if it keeps the rules. The demands on the first column also apply
// when its type was stated in the file, so {"name": "Name", "type": "real"} is refused there.
StdColumn StdFileLoader::Checked(const StdColumn& column, const std::string& cat, bool first) {
  if (column.Name.empty()) Fail(cat, StdMessages::Text("load.columnName", "a column needs a name"));
  if (column.Name.find('.') != std::string::npos)
    Fail(cat, StdMessages::Text("load.dotInColumn",
                                "a column name must not hold \".\" (it separates a cell key)"));
  if (first && column.Name != "Name")
    Fail(cat, StdMessages::Text("load.firstColumn",
                                "the first column must be the name column \"Name\""));
  if (first && column.Type != ORKStdValueType_Text)
    Fail(cat, StdMessages::Text("load.nameColumnType", "the name column must be a text"));
  return column;
}

// The name and late type are read first, because the late type decides the node's kind, and the
// kind decides which other members are allowed. "rows" in a plain node is therefore an unknown
// member.
StdNode StdFileLoader::ReadNode(const json& object, const std::string& at, const StdDocument& doc,
                                int depth) {
  if (!object.IsObject()) Fail(at, Found(StdMessages::Text("load.aNode", "a node object"), object));
  // Checked before the children are entered, so it also bounds the recursion. A node at level
  // MaxDepth itself is fine; one below it is refused.
  if (depth > MaxDepth)
    Fail(at, StdMessages::Text("load.tooDeep", "nodes are nested more than /p1 levels deep",
                               {std::to_string(MaxDepth)}));
  StdNode node;
  // Kept in the node so that checks made later over a finished list, as in CheckUnits, can still
  // say where it stands.
  node.Pointer = at;
  node.Name = Name(Member(object, "name", at), at + "/name");
  node.LateType = Text(Member(object, "lateType", at), at + "/lateType");
  const StdLateType* late = StdLateTypes::Find(node.LateType);
  if (!late)
    Fail(at + "/lateType", StdMessages::Text("load.unknownLateType", "unknown late type /p1",
                                             {Quote(node.LateType)}));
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

// Here at is the path of the parent node, not of the array. Children are read completely, with
// their own descendants, before their name is compared, so a mistake deep inside is reported ahead
// of a repeated name.
void StdFileLoader::ReadChildren(const json& children, const std::string& at,
                                 const StdDocument& doc, int depth, StdNode& node) {
  if (!children.IsArray())
    Fail(at + "/children",
         Found(StdMessages::Text("load.anArrayOfNodes", "an array of nodes"), children));
  std::unordered_set<std::string> names;
  node.Children.reserve(children.Size());
  for (std::size_t i = 0; i < children.Size(); ++i) {
    StdNode child = ReadNode(children[i], Child(at + "/children", i), doc, depth + 1);
    // The set takes a copy of the name, so the child can be moved away afterwards.
    if (!names.insert(child.Name).second)
      Fail(Child(at + "/children", i) + "/name", SiblingHas(child.Name));
    node.Children.push_back(std::move(child));
  }
  // Both need the finished list: the first counts the entries if this node is itself a units node,
  // the second looks for a "Units" node beside the sections among the children.
  CheckUnitsNode(node);
  CheckUnits(node.Children);
}

// A section's rows or a surface's values.
void StdFileLoader::ReadRows(const json& object, const std::string& at, const StdDocument& doc,
                             StdNode& node) {
  // The two kinds share the section type but not the rest: a section has a list under "rows", a
  // surface a single row under "values".
  const bool section = node.NodeKind == StdNode::Kind::Section;
  if (section)
    OnlyMembers(object, at, {"name", "lateType", "sectionType", "rowLateType", "rows"});
  else
    OnlyMembers(object, at, {"name", "lateType", "sectionType", "values"});
  node.SectionType = Text(Member(object, "sectionType", at), at + "/sectionType");
  const StdSectionType* type = doc.FindSectionType(node.SectionType);
  if (!type)
    Fail(at + "/sectionType",
         StdMessages::Text("load.undeclaredType", "no section type /p1 is declared in \"/p2\"",
                           {Quote(node.SectionType), "sectionTypes"}));
  // A surface ends up with exactly one row. The index npos keeps the path free of a row number, so
  // its third value is "/values/2" and not "/values/0/2".
  if (!section) {
    node.Rows.push_back(
        ReadRow(Member(object, "values", at), at + "/values", std::string::npos, *type));
    return;
  }
  // Optional, but if given it must be one that StdLateTypes knows.
  if (json rowLateType = object.Find("rowLateType")) {
    node.RowLateType = Text(rowLateType, at + "/rowLateType");
    if (!StdLateTypes::FindByRowLateType(node.RowLateType))
      Fail(at + "/rowLateType",
           StdMessages::Text("load.unknownRowLateType", "unknown row late type /p1",
                             {Quote(node.RowLateType)}));
  }
  // Must be present, yet may be an empty array, which gives a section without rows.
  const json rows = Member(object, "rows", at);
  const std::string rowsAt = at + "/rows";
  if (!rows.IsArray())
    Fail(rowsAt, Found(StdMessages::Text("load.anArrayOfRows", "an array of rows"), rows));
  node.Rows.reserve(rows.Size());
  for (std::size_t i = 0; i < rows.Size(); ++i)
    node.Rows.push_back(ReadRow(rows[i], rowsAt, i, *type));
}

// The cell's path is put together only here, so cells that pass cost no string for it.
void StdFileLoader::FailCell(const std::string& rowAt, std::size_t column,
                             const std::string& what) {
  Fail(Child(rowAt, column), what);
}

StdRow StdFileLoader::ReadRow(const json& row, const std::string& rowsAt, std::size_t index,
                              const StdSectionType& type) {
  // index npos: the row is the member rowsAt itself (a surface's values).
  const std::string at = index == std::string::npos ? rowsAt : Child(rowsAt, index);
  if (!row.IsArray())
    Fail(at, Found(StdMessages::Text("load.anArrayOfValues", "an array of values"), row));
  // The count must match exactly, with no filling in of missing values. It also makes
  // type.Columns[i] in the loop below a valid access.
  if (row.Size() != type.Columns.size())
    Fail(at,
         StdMessages::Text(
             "load.rowSize", "the row has /p1 values but its section type /p2 has /p3 columns",
             {std::to_string(row.Size()), Quote(type.Name), std::to_string(type.Columns.size())}));
  StdRow cells;
  cells.reserve(row.Size());
  for (std::size_t i = 0; i < row.Size(); ++i)
    cells.push_back(ReadCell(row[i], type.Columns[i], at, i));
  return cells;
}

// The column's type decides and values are not converted between text and number: "5" in quotes is
// refused in an integer or real column, and a bare 5 in a text column.
StdCell StdFileLoader::ReadCell(const json& v, const StdColumn& column, const std::string& rowAt,
                                std::size_t i) {
  // Made only for a cell refused: a file holds a great many cells.
  auto expected = [&](const std::string& found) {
    return StdMessages::Text("load.cellType", "column /p1 holds /p2, found /p3",
                             {Quote(column.Name), TypeWord(column.Type), found});
  };
  if (column.Type == ORKStdValueType_Text) {
    if (!v.IsString()) FailCell(rowAt, i, expected(TypeName(v)));
    return StdCell(std::in_place_type<std::string>, v.String());
  }
  if (column.Type == ORKStdValueType_Integer) {
    if (!v.IsInteger())
      FailCell(rowAt, i,
               expected(v.IsNumber()
                            ? StdMessages::Text("load.foundFraction", "a number with a fraction")
                            : TypeName(v)));
    // An unsigned value is compared as unsigned, since 18446744073709551615 taken as a signed
    // 64-bit number would be -1 and seem to fit. With a 32-bit int, 2147483647 and -2147483648
    // pass, and 2147483648 does not.
    const bool fits = v.IsUnsigned() ? v.Unsigned() <= static_cast<unsigned long long>(INT_MAX)
                                     : v.Integer() >= INT_MIN && v.Integer() <= INT_MAX;
    if (!fits)
      FailCell(
          rowAt, i,
          StdMessages::Text("load.integerRange", "column /p1: /p2 does not fit an integer cell",
                            {Quote(column.Name), v.IntegerText()}));
    return StdCell(v.Integer());
  }
  // Accepts whole numbers too: 5 in a real column becomes 5.0.
  if (!v.IsNumber()) FailCell(rowAt, i, expected(TypeName(v)));
  const double d = v.Real();
  // A number beyond the range of a double can turn into infinity, which JSON has no way to write,
  // so it is refused.
  if (!std::isfinite(d))
    FailCell(rowAt, i,
             StdMessages::Text("load.numberTooLarge", "column /p1: the number is too large",
                               {Quote(column.Name)}));
  return StdCell(d == 0 ? 0.0 : d);  // -0 is kept as 0, as it is written
}

// Does nothing for entries of other late types. The name gives the magnitude and the text must be
// a unit symbol of that magnitude, so an angle's symbol in an entry named for a length is refused.
void StdFileLoader::CheckUnitEntry(const StdNode& node, const std::string& at) {
  if (node.LateType != UnitEntryLateType) return;
  const char* magnitude = UnitMagnitude(node.Name);
  if (!magnitude)
    Fail(at + "/name", StdMessages::Text("load.unitEntryName",
                                         "a unit entry's name must contain \"/p1\" or \"/p2\"",
                                         {"Length", "Angle"}));
  if (ORKUnitTable::FindBySymbol(magnitude, node.Text)) return;
  std::string known;
  // Reached only on failure: gathers the symbols of the same magnitude as a hint for the message.
  for (const ORKUnitDefinition& u : ORKUnitTable::All()) {
    if (std::string(u.Magnitude) != magnitude) continue;
    known += known.empty() ? "" : ", ";
    known += Quote(u.Symbol);
  }
  Fail(at + "/text",
       StdMessages::Text("load.unknownUnit", "unknown /p1 unit symbol /p2 (known: /p3)",
                         {magnitude, Quote(node.Text), known}));
}

// A hole panel reads its units from a "Units" node beside its section; without one every value
// shows as 0 and every commit fails.
void StdFileLoader::CheckUnits(const std::vector<StdNode>& children) {
  // Callers have already refused repeated names, so at most one child is called "Units".
  const StdNode* units = nullptr;
  for (const StdNode& c : children)
    if (c.Name == "Units") units = &c;
  if (units && units->LateType == UnitsLateType) return;
  // Only sections need the units; a list of surfaces, entries or plain nodes passes without them.
  // The first section in the list is the one named in the message. Sections deeper down are
  // checked with their own siblings.
  for (const StdNode& c : children)
    if (c.NodeKind == StdNode::Kind::Section)
      Fail(c.Pointer,
           units ? StdMessages::Text("load.unitsOfOtherType",
                                     "a hole section needs a node \"/p1\" of late type /p2 beside "
                                     "it, and the one there is of late type /p3",
                                     {"Units", UnitsLateType, units->LateType})
                 : StdMessages::Text("load.noUnits",
                                     "a hole section needs a node \"/p1\" of late type /p2 beside "
                                     "it, and there is none",
                                     {"Units", UnitsLateType}));
}

// Panels that look for the length unit by another rule than their neighbours' would read
// another entry: a units node holds exactly one of each.
void StdFileLoader::CheckUnitsNode(const StdNode& node) {
  // Other nodes pass unchecked.
  if (node.LateType != UnitsLateType) return;
  for (const char* magnitude : {"Length", "Angle"}) {
    int count = 0;
    for (const StdNode& c : node.Children) {
      // Children that are not unit entries are left out of the count. An entry named for both
      // words counts only as a length, so alone it gives one "Length" and no "Angle", and the node
      // is refused.
      const char* m = c.LateType == UnitEntryLateType ? UnitMagnitude(c.Name) : nullptr;
      // The view makes this compare the characters; two char pointers would compare addresses.
      if (m && std::string_view(m) == magnitude) ++count;
    }
    // None is refused as well as two or more, so a units node with no children fails at "Length",
    // the first one looked at.
    if (count != 1)
      Fail(node.Pointer + "/children",
           StdMessages::Text("load.unitEntries",
                             "a units node needs exactly one /p1 entry, and this one has /p2",
                             {magnitude, std::to_string(count)}));
  }
}
