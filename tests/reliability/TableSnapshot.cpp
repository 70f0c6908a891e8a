/*
 * Copies a whole value table into plain strings and cell values, so that later changes to the
 * table do not affect the copy. Two copies are then compared cell by cell, and the search stops at
 * the first difference and words it for a failure message. Equality is defined as finding no such
 * difference, so the verdict and the message cannot disagree.
 */
#include "TableSnapshot.h"

#include <algorithm>
#include <cmath>
#include <sstream>

TableSnapshot::TableSnapshot(const ORKStandardValue& table) {
  for (int s = 0; s < table.SectionCount(); ++s) {
    Section section;
    section.Name = table.SectionName(s).ConvertToUTF8();
    // Columns and rows count from 1 in the table, sections from 0; the copies in the vectors all
    // count from 0.
    for (int c = 1; c <= table.ColumnCount(s); ++c)
      section.Columns.push_back(table.ColumnName(s, c).ConvertToUTF8());
    for (int r = 1; r <= table.RowCount(s); ++r) {
      std::vector<ORKStandardCellValue> row;
      for (int c = 1; c <= table.ColumnCount(s); ++c) {
        ORKStandardCellValue v;
        // A failed read is kept as a marker text, so it differs from a number in the other
        // snapshot and keeps the row at full length.
        if (FAILED(table.ReadCell(s, c, r, v))) v = ORKUnicodeString("<unreadable>");
        row.push_back(v);
      }
      section.Rows.push_back(std::move(row));
    }
    _Sections.push_back(std::move(section));
  }
}

bool TableSnapshot::SameCell(const ORKStandardCellValue& a, const ORKStandardCellValue& b) {
  // The kind of value counts too: integer 1 and real 1.0 are different cells.
  if (a.index() != b.index()) return false;
  if (const double* x = std::get_if<double>(&a)) {
    const double y = std::get<double>(b);
    // NaN never equals itself, so without this a table that stores one would differ from its own
    // copy.
    if (std::isnan(*x) || std::isnan(y)) return std::isnan(*x) && std::isnan(y);
    return *x == y || std::fabs(*x - y) <= 1e-12 * std::max(std::fabs(*x), std::fabs(y));
  }
  return a == b;
}

std::string TableSnapshot::Text(const ORKStandardCellValue& v) {
  std::ostringstream out;
  // 17 significant digits tell any two doubles apart, at the price of 6.4 being shown as
  // 6.4000000000000004.
  out.precision(17);
  if (const double* d = std::get_if<double>(&v))
    out << *d;
  else if (const int* i = std::get_if<int>(&v))
    out << *i << "i";
  else
    out << '"' << std::get<ORKUnicodeString>(v).ConvertToUTF8() << '"';
  return out.str();
}

bool TableSnapshot::SameAs(const TableSnapshot& other) const { return Difference(other).empty(); }

// Expects two snapshots of tables with the same layout: section and row counts are compared, names
// and column counts are not.
std::string TableSnapshot::Difference(const TableSnapshot& other) const {
  if (_Sections.size() != other._Sections.size()) return "a different number of sections";
  for (std::size_t s = 0; s < _Sections.size(); ++s) {
    const Section& a = _Sections[s];
    const Section& b = other._Sections[s];
    if (a.Rows.size() != b.Rows.size())
      return a.Name + ": " + std::to_string(a.Rows.size()) + " rows against " +
             std::to_string(b.Rows.size());
    for (std::size_t r = 0; r < a.Rows.size(); ++r)
      for (std::size_t c = 0; c < a.Rows[r].size(); ++c)
        if (!SameCell(a.Rows[r][c], b.Rows[r][c]))
          return a.Name + " row " + std::to_string(r + 1) + " " + a.Columns[c] + ": " +
                 Text(a.Rows[r][c]) + " against " + Text(b.Rows[r][c]);
  }
  return {};
}

// Writes all sections, each as its name and then one indented line per row, with texts in quotes
// and integers marked by an i.
std::string TableSnapshot::Describe() const {
  std::string out;
  for (const Section& s : _Sections) {
    out += s.Name + ":\n";
    for (const auto& row : s.Rows) {
      out += "  ";
      for (std::size_t c = 0; c < row.size(); ++c) out += (c ? ", " : "") + Text(row[c]);
      out += "\n";
    }
  }
  return out;
}
