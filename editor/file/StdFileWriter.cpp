/*
 * Builds the JSON text by appending to one string, with Document fixing the order of the top-level
 * members and Node recursing down the tree. Rows takes its cells either from the nodes' own rows
 * or, when a stored standard is given, from its value table, while names and structure come from
 * the document or skeleton in both cases. Text, Real and Integer write the values, and Text and
 * Real throw on what JSON cannot carry. With a sink set, Spill empties the string from time to
 * time, so code that edits its tail relies on what was appended since the last spill.
 */
#include "StdFileWriter.h"

#include <charconv>
#include <cmath>

#include "ORKIStandardValue.h"
#include "ORKStandardValue.h"
#include "StdEditError.h"
#include "StdMessages.h"
#include "StdUtf8.h"

namespace {
[[noreturn]] void BadText() {
  throw StdEditError(
      StdEditError::BadInput,
      StdMessages::Text("file.badText", "a text is not valid UTF-8 and cannot be saved"));
}

}  // namespace

// Goes through Real, so a number shown elsewhere is spelled exactly as in a file. The null source
// is fine, as Real touches only the output string.
std::string StdFileWriter::Number(double value) {
  StdFileWriter w(nullptr);
  w.Real(value);
  return w._Out;
}

// std::to_chars without a format gives the shortest text that reads back as the same double,
// whatever the locale. A whole number gets no decimal point: 5.0 becomes "5".
void StdFileWriter::Real(double value) {
  // to_chars would write "inf" or "nan" without an error, and JSON has no such numbers.
  if (!std::isfinite(value))
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("file.notFinite", "a value is not a finite number and cannot be saved"));
  if (value == 0) value = 0;  // no "-0"
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc())
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("file.numberUnwritable", "a number cannot be written"));
  _Out.append(buffer, end);
}

void StdFileWriter::Integer(long long value) {
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;  // 24 digits hold any long long
  _Out.append(buffer, end);
}

// Escaped as JSON writers do by default: quote, backslash and control characters only, the
// short forms where there are some, others as \u00xx.
void StdFileWriter::Text(std::string_view text) {
  _Out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    // Runs of plain characters are copied in one append. For ab"c the run "ab" goes first, then
    // the escaped quote, then the run "c".
    std::size_t plain = i;
    while (plain < text.size()) {
      const unsigned char c = static_cast<unsigned char>(text[plain]);
      if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
      ++plain;
    }
    _Out.append(text.substr(i, plain - i));
    i = plain;
    if (i == text.size()) break;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      // Bytes from 0x80 up are copied as a whole sequence, not escaped. The continue matters: i is
      // already past the sequence, and the ++i below would skip a byte.
      const std::size_t n = StdUtf8::SequenceLength(text, i);
      if (n == 0) BadText();
      _Out.append(text.substr(i, n));
      i += n;
      continue;
    }
    switch (c) {
      case '"':
        _Out += "\\\"";
        break;
      case '\\':
        _Out += "\\\\";
        break;
      case '\b':
        _Out += "\\b";
        break;
      case '\f':
        _Out += "\\f";
        break;
      case '\n':
        _Out += "\\n";
        break;
      case '\r':
        _Out += "\\r";
        break;
      case '\t':
        _Out += "\\t";
        break;
      default: {
        static constexpr char Hex[] = "0123456789abcdef";
        _Out += "\\u00";
        _Out += Hex[c >> 4];
        _Out += Hex[c & 0xF];
      }
    }
    ++i;
  }
  _Out += '"';
}

// The key is written without escaping, so it must be a plain literal; only the text goes through
// Text.
void StdFileWriter::Member(int indent, const char* key, std::string_view text, bool comma) {
  Indent(indent);
  _Out += '"';
  _Out += key;
  _Out += "\": ";
  Text(text);
  if (comma) _Out += ',';
  _Out += '\n';
}

void StdFileWriter::Row(const StdRow& row) {
  _Out += '[';
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i) _Out += ", ";
    if (auto* s = std::get_if<std::string>(&row[i]))
      Text(*s);
    else if (auto* n = std::get_if<long long>(&row[i]))
      Integer(*n);
    else
      Real(std::get<double>(row[i]));
  }
  _Out += ']';
}

// A cell as its column's type in the file says, whatever the table holds it as.
void StdFileWriter::StoredCell(int kind, const ORKStandardCellView& cell) {
  if (kind == ORKStdValueType_Text) {
    const auto* s = std::get_if<std::string_view>(&cell);
    Text(s ? *s : std::string_view());
  } else if (kind == ORKStdValueType_Integer) {
    // The table may hold a number in the other numeric type: a double 3.0 in an integer column is
    // written as 3. A cell that holds no number is written as 0, as a text column's cell without
    // text is written as "".
    Integer(std::holds_alternative<int>(cell)      ? std::get<int>(cell)
            : std::holds_alternative<double>(cell) ? static_cast<long long>(std::get<double>(cell))
                                                   : 0);
  } else {
    Real(std::holds_alternative<double>(cell) ? std::get<double>(cell)
         : std::holds_alternative<int>(cell)  ? std::get<int>(cell)
                                              : 0.0);
  }
}

// A row as the value table holds it now, each cell as its column's type in the file says.
void StdFileWriter::StoredRow(const StdNode& node, int section, int row, const std::string& path) {
  const StdSectionType* type = _Stored->Skeleton().FindSectionType(node.SectionType);
  const ORKStandardValue& values = _Stored->Values();
  _Out += '[';
  for (std::size_t c = 0; c < type->Columns.size(); ++c) {
    if (c) _Out += ", ";
    ORKStandardCellView cell;
    // The value table counts columns and rows from 1, the skeleton's columns from 0, so column c =
    // 0 is read as 1. The row passed in is already counted from 1.
    if (FAILED(values.ViewCell(section, static_cast<int>(c) + 1, row, cell)))
      throw StdEditError(StdEditError::BadInput,
                         StdMessages::Text("file.cannotReadRow", "cannot read row /p1 of /p2",
                                           {std::to_string(row), path}));
    StoredCell(type->Columns[c].Type, cell);
  }
  _Out += ']';
}

void StdFileWriter::Rows(const StdNode& node, const std::string& path, int indent) {
  const bool surface = node.NodeKind == StdNode::Kind::Surface;
  int section = -1;
  int count = static_cast<int>(node.Rows.size());
  // For a stored standard the row count must come from the table: the node's own rows are not
  // looked at, even if it has some.
  if (_Stored) {
    section = _Stored->SectionOf(node);
    if (section < 0)
      throw StdEditError(
          StdEditError::BadInput,
          StdMessages::Text("file.noLongerHolds", "the standard no longer holds /p1", {path}));
    count = _Stored->Values().RowCount(section);
  }
  // A surface has a single row, written as "values" without a list around it; only the first row
  // is used.
  if (surface) {
    Indent(indent + 2);
    _Out += "\"values\": ";
    if (count == 0)
      _Out += "[]";
    else if (_Stored)
      StoredRow(node, section, 1, path);
    else
      Row(node.Rows.front());
    _Out += '\n';
    return;
  }
  if (count == 0) {
    Indent(indent + 2);
    _Out += "\"rows\": []\n";
    return;
  }
  Indent(indent + 2);
  _Out += "\"rows\": [\n";
  for (int i = 0; i < count; ++i) {
    Indent(indent + 4);
    if (_Stored)
      StoredRow(node, section, i + 1, path);
    else
      Row(node.Rows[static_cast<std::size_t>(i)]);
    _Out += i + 1 < count ? ",\n" : "\n";
    // Checked only between rows, so the buffer can pass kPiece by a row or by the text of nodes
    // without rows.
    if (_Sink && _Out.size() >= kPiece) Spill(false);
  }
  Indent(indent + 2);
  _Out += "]\n";
}

// The path serves only the error messages. Each form of a node ends with "}" and a newline, which
// the callers count on when they add a comma.
void StdFileWriter::Node(const StdNode& node, const std::string& parentPath, int indent) {
  const std::string path = parentPath + "/" + node.Name;
  if (node.NodeKind == StdNode::Kind::Entry) {
    Indent(indent);
    _Out += "{\"name\": ";
    Text(node.Name);
    _Out += ", \"lateType\": ";
    Text(node.LateType);
    _Out += ", \"text\": ";
    Text(node.Text);
    _Out += "}\n";
    return;
  }
  Indent(indent);
  _Out += "{\n";
  Member(indent + 2, "name", node.Name);
  Member(indent + 2, "lateType", node.LateType);
  switch (node.NodeKind) {
    case StdNode::Kind::Plain:
      Indent(indent + 2);
      if (node.Children.empty()) {
        _Out += "\"children\": []\n";
      } else {
        _Out += "\"children\": [\n";
        for (std::size_t i = 0; i < node.Children.size(); ++i) {
          Node(node.Children[i], path, indent + 4);
          // Puts the comma before the newline the child just wrote. This holds with a sink too: a
          // spill happens only inside Rows, and the closing lines are appended after it.
          if (i + 1 < node.Children.size()) _Out.insert(_Out.size() - 1, ",");
        }
        Indent(indent + 2);
        _Out += "]\n";
      }
      break;
    case StdNode::Kind::Surface:
      Member(indent + 2, "sectionType", node.SectionType);
      Rows(node, path, indent);
      break;
    case StdNode::Kind::Section:
      Member(indent + 2, "sectionType", node.SectionType);
      if (!node.RowLateType.empty()) Member(indent + 2, "rowLateType", node.RowLateType);
      Rows(node, path, indent);
      break;
    case StdNode::Kind::Entry:
      break;
  }
  Indent(indent);
  _Out += "}\n";
}

// Without notes the member is left out altogether. The closing comma is unconditional because the
// section types always follow.
void StdFileWriter::Notes(const std::vector<std::string>& notes) {
  if (notes.empty()) return;
  _Out += "  \"notes\": [\n";
  for (std::size_t i = 0; i < notes.size(); ++i) {
    Indent(4);
    Text(notes[i]);
    _Out += i + 1 < notes.size() ? ",\n" : "\n";
  }
  _Out += "  ],\n";
}

// A column whose type is the one its name implies is written as the bare name.
void StdFileWriter::ColumnDeclaration(const StdColumn& col, bool first) {
  // The implied type depends on the position as well as the name, hence the flag for the first
  // column.
  if (col.Type == StdSectionType::DefaultType(col.Name, first)) {
    Text(col.Name);
    return;
  }
  const char* word = col.Type == ORKStdValueType_Text      ? "text"
                     : col.Type == ORKStdValueType_Integer ? "integer"
                                                           : "real";
  _Out += "{\"name\": ";
  Text(col.Name);
  _Out += ", \"type\": \"";
  _Out += word;
  _Out += "\"}";
}

void StdFileWriter::SectionTypes(const std::vector<StdSectionType>& types) {
  if (types.empty()) {
    _Out += "  \"sectionTypes\": {},\n";
    return;
  }
  _Out += "  \"sectionTypes\": {\n";
  for (std::size_t i = 0; i < types.size(); ++i) {
    const StdSectionType& t = types[i];
    Indent(4);
    Text(t.Name);
    _Out += ": [";
    for (std::size_t c = 0; c < t.Columns.size(); ++c) {
      if (c) _Out += ", ";
      ColumnDeclaration(t.Columns[c], c == 0);
    }
    _Out += i + 1 < types.size() ? "],\n" : "]\n";
  }
  _Out += "  },\n";
}

void StdFileWriter::Children(const StdDocument& doc) {
  if (doc.Children.empty()) {
    _Out += "  \"children\": []\n";
    return;
  }
  _Out += "  \"children\": [\n";
  for (std::size_t i = 0; i < doc.Children.size(); ++i) {
    Node(doc.Children[i], doc.Name, 4);
    if (i + 1 < doc.Children.size()) _Out.insert(_Out.size() - 1, ",");
  }
  _Out += "  ]\n";
}

// Use a writer for one document only, as the text is moved out at the end. With a sink the last
// spill has taken everything, so the returned string is empty.
std::string StdFileWriter::Document(const StdDocument& doc) {
  _Out += "{\n";
  Member(2, "format", StdDocument::FormatName);
  _Out += "  \"version\": ";
  Integer(doc.Version);
  _Out += ",\n";
  Member(2, "name", doc.Name);
  Member(2, "lateType", doc.LateType);
  _Out += std::string("  \"readOnly\": ") + (doc.ReadOnly ? "true" : "false") + ",\n";
  Notes(doc.Notes);
  SectionTypes(doc.SectionTypes);
  Children(doc);
  _Out += "}\n";
  if (_Sink) Spill(true);
  return std::move(_Out);
}

void StdFileWriter::Spill(bool last) {
  // Rounds down to a multiple of 8 unless this is the last piece: of 65543 bytes, 65536 go out and
  // 7 stay for the next piece.
  const std::size_t n = last ? _Out.size() : _Out.size() & ~std::size_t(7);
  (*_Sink)(std::string_view(_Out.data(), n));
  // The view given to the sink points into this buffer, so a sink that needs the bytes after its
  // call must copy them.
  _Out.erase(0, n);
}

std::string StdFileWriter::Write(const StdDocument& document) {
  return StdFileWriter(nullptr).Document(document);
}

std::string StdFileWriter::Write(const StdStoredStandard& stored) {
  StdFileWriter w(&stored);
  // Room for the longest number in every cell, so the text never regrows (a regrowth holds it
  // twice): pages reserved and not written take no memory.
  std::size_t cells = 0;
  const ORKStandardValue& values = stored.Values();
  for (int s = 0; s < values.SectionCount(); ++s)
    cells += static_cast<std::size_t>(values.RowCount(s)) *
             static_cast<std::size_t>(values.ColumnCount(s));
  // The longest double takes 24 characters, such as -2.2250738585072014e-308, and ", " adds 2. A
  // table of 1000 rows by 5 columns reserves 4096 + 5000 * 26 = 134096 bytes.
  w._Out.reserve(4096 + cells * 26);
  return w.Document(stored.Skeleton());
}

void StdFileWriter::Write(const StdStoredStandard& stored, const Sink& sink) {
  StdFileWriter w(&stored);
  w._Sink = &sink;
  // The margin above kPiece leaves room for the row that crosses the limit, since the size is
  // tested only after a row is written.
  w._Out.reserve(kPiece + 4096);
  w.Document(stored.Skeleton());
}
