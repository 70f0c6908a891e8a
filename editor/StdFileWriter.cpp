#include "StdFileWriter.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "ORKIStandardValue.h"
#include "StdEditError.h"
#include "StdLateTypes.h"

std::string StdFileWriter::Number(double value) {
  if (!std::isfinite(value)) throw StdEditError(StdEditError::BadInput, "a value is not a finite number and cannot be saved");
  if (value == 0) value = 0;  // no "-0"
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) throw StdEditError(StdEditError::BadInput, "a number cannot be written");
  return std::string(buffer, end);
}

std::string StdFileWriter::Text(const std::string& text) {
  try {
    return nlohmann::json(text).dump();
  } catch (const nlohmann::json::exception&) {
    throw StdEditError(StdEditError::BadInput, "a text is not valid UTF-8 and cannot be saved");
  }
}

void StdFileWriter::Line(int indent, const std::string& text) {
  _Out.append(static_cast<std::size_t>(indent), ' ');
  _Out += text;
  _Out += '\n';
}

void StdFileWriter::Row(const StdRow& row) {
  _Out += '[';
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i) _Out += ", ";
    if (auto* s = std::get_if<std::string>(&row[i])) _Out += Text(*s);
    else if (auto* n = std::get_if<long long>(&row[i])) _Out += std::to_string(*n);
    else _Out += Number(std::get<double>(row[i]));
  }
  _Out += ']';
}

void StdFileWriter::Node(const StdNode& node, int indent) {
  std::string head = "\"name\": " + Text(node.Name) + ", \"lateType\": " + Text(node.LateType);
  switch (node.NodeKind) {
    case StdNode::Kind::Entry:
      Line(indent, "{" + head + ", \"text\": " + Text(node.Text) + "}");
      return;
    case StdNode::Kind::Plain:
      Line(indent, "{");
      Line(indent + 2, "\"name\": " + Text(node.Name) + ",");
      Line(indent + 2, "\"lateType\": " + Text(node.LateType) + ",");
      if (node.Children.empty()) {
        Line(indent + 2, "\"children\": []");
      } else {
        Line(indent + 2, "\"children\": [");
        for (std::size_t i = 0; i < node.Children.size(); ++i) {
          Node(node.Children[i], indent + 4);
          if (i + 1 < node.Children.size()) _Out.insert(_Out.size() - 1, ",");
        }
        Line(indent + 2, "]");
      }
      Line(indent, "}");
      return;
    case StdNode::Kind::Surface:
      Line(indent, "{");
      Line(indent + 2, "\"name\": " + Text(node.Name) + ",");
      Line(indent + 2, "\"lateType\": " + Text(node.LateType) + ",");
      Line(indent + 2, "\"sectionType\": " + Text(node.SectionType) + ",");
      _Out.append(static_cast<std::size_t>(indent + 2), ' ');
      _Out += "\"values\": ";
      Row(node.Rows.empty() ? StdRow{} : node.Rows.front());
      _Out += '\n';
      Line(indent, "}");
      return;
    case StdNode::Kind::Section:
      Line(indent, "{");
      Line(indent + 2, "\"name\": " + Text(node.Name) + ",");
      Line(indent + 2, "\"lateType\": " + Text(node.LateType) + ",");
      Line(indent + 2, "\"sectionType\": " + Text(node.SectionType) + ",");
      if (!node.RowLateType.empty()) Line(indent + 2, "\"rowLateType\": " + Text(node.RowLateType) + ",");
      if (node.Rows.empty()) {
        Line(indent + 2, "\"rows\": []");
      } else {
        Line(indent + 2, "\"rows\": [");
        for (std::size_t i = 0; i < node.Rows.size(); ++i) {
          _Out.append(static_cast<std::size_t>(indent + 4), ' ');
          Row(node.Rows[i]);
          _Out += i + 1 < node.Rows.size() ? ",\n" : "\n";
        }
        Line(indent + 2, "]");
      }
      Line(indent, "}");
      return;
  }
}

std::string StdFileWriter::Write(const StdDocument& doc) {
  StdFileWriter w;
  w.Line(0, "{");
  w.Line(2, std::string("\"format\": ") + Text(StdDocument::FormatName) + ",");
  w.Line(2, "\"version\": " + std::to_string(doc.Version) + ",");
  w.Line(2, "\"name\": " + Text(doc.Name) + ",");
  w.Line(2, "\"lateType\": " + Text(doc.LateType) + ",");
  w.Line(2, std::string("\"readOnly\": ") + (doc.ReadOnly ? "true" : "false") + ",");
  if (!doc.Notes.empty()) {
    w.Line(2, "\"notes\": [");
    for (std::size_t i = 0; i < doc.Notes.size(); ++i)
      w.Line(4, Text(doc.Notes[i]) + (i + 1 < doc.Notes.size() ? "," : ""));
    w.Line(2, "],");
  }
  if (doc.SectionTypes.empty()) {
    w.Line(2, "\"sectionTypes\": {},");
  } else {
    w.Line(2, "\"sectionTypes\": {");
    for (std::size_t i = 0; i < doc.SectionTypes.size(); ++i) {
      const StdSectionType& t = doc.SectionTypes[i];
      std::string columns;
      for (std::size_t c = 0; c < t.Columns.size(); ++c) {
        const StdColumn& col = t.Columns[c];
        if (c) columns += ", ";
        if (col.Type == StdSectionType::DefaultType(col.Name, c == 0)) {
          columns += Text(col.Name);
        } else {
          const char* word = col.Type == ORKStdValueType_Text ? "text" : col.Type == ORKStdValueType_Integer ? "integer" : "real";
          columns += "{\"name\": " + Text(col.Name) + ", \"type\": \"" + word + "\"}";
        }
      }
      w.Line(4, Text(t.Name) + ": [" + columns + "]" + (i + 1 < doc.SectionTypes.size() ? "," : ""));
    }
    w.Line(2, "},");
  }
  if (doc.Children.empty()) {
    w.Line(2, "\"children\": []");
  } else {
    w.Line(2, "\"children\": [");
    for (std::size_t i = 0; i < doc.Children.size(); ++i) {
      w.Node(doc.Children[i], 4);
      if (i + 1 < doc.Children.size()) w._Out.insert(w._Out.size() - 1, ",");
    }
    w.Line(2, "]");
  }
  w.Line(0, "}");
  return w._Out;
}
