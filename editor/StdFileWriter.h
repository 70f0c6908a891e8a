#pragma once
// Writes a StdDocument as the text of a standards file in one canonical form (fixed member
// order, two-space indent, a row on one line, numbers in their shortest exact form), so reading
// and writing again gives the same bytes.
#include <string>

#include "StdDocument.h"

class StdFileWriter {
 public:
  // Throws StdEditError (exit 2) for a value no file can hold (a non-finite number, bad UTF-8).
  static std::string Write(const StdDocument& document);
  static std::string Number(double value);

 private:
  void Node(const StdNode& node, int indent);
  void Row(const StdRow& row);
  void Line(int indent, const std::string& text);
  static std::string Text(const std::string& text);

  std::string _Out;
};
