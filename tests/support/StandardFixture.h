#pragma once
// Builds a hole standard in one statement, for the tests of every layer above the host:
//   StandardFixture f({.LengthUnit = "in", .Key = "CounterBoredHoleValues",
//                      .Columns = {"Name", "Diameter", "MainDepth"},
//                      .Rows = {{"M3", 3.4, 6.0}, {"M4", 4.5, 8.0}}});
//   auto ui = f.UIForRow(1);   // what the editor hands a value panel for row 1
// The tree: "<Root>" with "<Root>/Units" ("Length", "Angle") and the section "<Root>/<Key>" whose
// rows are "<Root>/<Key>/<name>". Column types: "Name" and "ThreadDescription" text, "Mode"
// integer, every other column real. A build that fails throws std::runtime_error.
#include <ostream>
#include <string>
#include <vector>

#include "ORKStandard.h"
#include "ORKStandardUIObject.h"

class StandardFixture {
 public:
  struct Options {
    std::string Root = "ISO";
    std::string LengthUnit = "mm";
    std::string AngleUnit = "deg";
    bool WithUnits = true;                       // false: no units node at all
    std::string Key = "CounterBoredHoleValues";  // layout key, also the section's name
    std::string LateType = "";                   // default: "ORKStd_<Kind>HoleFormat" from the key
    std::string SectionType = "";                // default: the key followed by "Type"
    std::vector<std::string> Columns = {"Name", "Diameter"};
    std::vector<std::vector<ORKStandardCellValue>> Rows = {};
    bool ReadOnly = false;
  };

  // The options of a hole section with one row: its layout key, columns and row, its units.
  static Options OneRow(std::string key, std::vector<std::string> columns,
                        std::vector<ORKStandardCellValue> row, std::string lengthUnit = "mm",
                        std::string angleUnit = "deg", bool readOnly = false);

  explicit StandardFixture(const Options& options);
  StandardFixture();  // default options, no rows
  ~StandardFixture();
  StandardFixture(const StandardFixture&) = delete;
  StandardFixture& operator=(const StandardFixture&) = delete;

  static int ColumnTypeFor(const std::string& column);
  // "CounterBoredHoleValues" gives "ORKStd_CounterBoredHoleFormat".
  static std::string LateTypeForKey(const std::string& key);

  ORKStandard* Standard() const { return _Standard; }  // borrowed
  ORKStandardValue* Values() const { return _Standard->Values(); }
  const ORKUnicodeString& Section() const { return _Section; }  // the section's path
  ORKUnicodeString Key(const std::string& column) const;        // "<section>.<column>"
  int Rows() const;

  // New UI objects (the var holds the only reference) as the editor makes them on selection.
  ORKVar<ORKStandardUIObject> UIForRow(int row) const;
  ORKVar<ORKStandardUIObject> UIForSection() const;
  ORKVar<ORKStandardUIObject> UIForPath(const std::string& path) const;

  // Cells by column name and row; a missing cell throws.
  double Real(const std::string& column, int row) const;
  int Integer(const std::string& column, int row) const;
  std::string Text(const std::string& column, int row) const;

 private:
  ORKStandardCellValue Cell(const std::string& column, int row) const;
  ORKStandard* _Standard = nullptr;  // referenced
  ORKUnicodeString _Section;
};

// Lets test failures show host texts as text.
inline void PrintTo(const ORKUnicodeString& s, std::ostream* os) {
  *os << '"' << s.ConvertToUTF8() << '"';
}
