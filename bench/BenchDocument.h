#pragma once
// Generates a standard as the editor's files hold it: units, the five hole sections with every
// optional column their kind has, each with the same number of rows, and the three surfaces.
// Values vary from row to row so that no two rows print alike.
#include <string>

#include "StdDocument.h"

class BenchDocument {
 public:
  static constexpr const char* Root = "BenchStandard";

  // The section of the one-section standard (import, export).
  static constexpr const char* OneSection = "CounterBoredHoleValues";

  static StdDocument Make(int rows);
  // The text of Make(rows) with only the counterbored section among the hole sections.
  static std::string OneSectionText(int rows);
  // The text of Make(rows) as the editor writes it, made through the host's table so that a
  // million rows a section need no document of them; counts the hole sections' cells and their
  // raw bytes on the way.
  static std::string Text(int rows, long long& cells, long long& rawBytes);
  // "BenchStandard/<key>" and "BenchStandard/<key>/<name of row>".
  static std::string SectionPath(const std::string& key);
  static std::string RowName(int row);
  // Cells of the hole sections and the bytes their values take raw: 8 a real, 4 an integer, a
  // text its UTF-8 bytes.
  static long long CellCount(const StdDocument& document);
  static long long RawBytes(const StdDocument& document);

 private:
  static StdNode Section(const std::string& key, const char* lateType, const StdSectionType& type,
                         int rows);
  static StdRow Row(const StdSectionType& type, int row);
};
