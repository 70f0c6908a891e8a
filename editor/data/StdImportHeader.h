#pragma once
// The header line of an imported CSV: which section column each field gives and in what unit.
// A header is a column's name, with its unit in brackets ("Diameter [mm]", as export writes
// it), or the title its panel shows, with the unit in parentheses ("Counterbore diameter (mm)",
// as `table --format csv` writes it); --map and a map file name the column of another tool's
// header, --ignore and "HEADER=" leave one out. A number column whose header names no unit is
// in the --length or --angle unit, else in the standard's own, which the import then says it
// assumed. Maps and ignored headers are looked up by hash, once per header.
#include <string>
#include <vector>

#include "StdDataColumns.h"
#include "StdImportOptions.h"
#include "StdSectionColumns.h"

struct StdCsvRow;

struct StdImportField {
  int Target = 0;        // section column, from 1; 0: left out
  std::string Unit;      // of a number column: numbers without a unit of their own are in it
  bool Assumed = false;  // Unit is the standard's, for want of one in the header or the options
};

class StdImportHeader {
 public:
  // Throws StdEditError (exit 2) at the field for an unknown column, a column given twice, a
  // unit on a column that holds no number, a unit the column's magnitude does not know, and at
  // the line when no field gives the name column.
  StdImportHeader(const StdDataColumns& columns, const std::vector<StdSectionColumn>& shown,
                  const StdImportOptions& options, const StdCsvRow& header,
                  const std::string& label);

  const std::vector<StdImportField>& Fields() const { return _Fields; }
  // The field (from 0) that gives section column `column` (from 1); -1 when none does.
  int FieldOf(int column) const { return _FieldOf[static_cast<std::size_t>(column)]; }
  // "mm for Diameter, CounterBoreDepth; deg for BottomAngle": the units assumed; empty: none.
  std::string Assumed() const;

 private:
  struct Lookup;
  [[noreturn]] void Fail(int line, int field, const std::string& what) const;
  // The section column (from 1) a header or map target names, and the unit it gives; 0: none.
  int Find(const std::string& text, std::string& unit) const;
  int FindTitle(const std::string& title) const;
  // The column a header gives, through the options; its Target 0 when it is left out.
  StdImportField Resolve(int line, int field, const std::string& header,
                         const Lookup& lookup) const;
  // The unit of a number column's field, checked.
  void UnitOf(int line, int field, const std::string& given, StdImportField& f) const;

  const StdDataColumns& _Columns;
  const std::vector<StdSectionColumn>& _Shown;
  const StdImportOptions& _Options;
  const std::string& _Label;
  std::vector<StdImportField> _Fields;
  std::vector<int> _FieldOf;  // by section column, from 1
};
