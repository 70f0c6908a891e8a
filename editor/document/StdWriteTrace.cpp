#include "StdWriteTrace.h"

#include "ORKStandardValue.h"
#include "StdRowValues.h"

StdWriteTrace::StdWriteTrace(ORKStandardValue& table) : _Table(table) {
  _Table.SetWriteTap([this](int section, int column, int row, const ORKStandardCellValue& v) {
    const char* type = std::holds_alternative<double>(v) ? "number"
                       : std::holds_alternative<int>(v)  ? "integer"
                                                         : "text";
    try {
      _Writes.push_back("column " + std::to_string(column) + " " +
                        _Table.ColumnName(section, column).ConvertToUTF8() + " (row " +
                        std::to_string(row) + "): " + type + " " + StdRowValues::Show(v));
    } catch (const std::exception&) {
      // The write went in; only its trace line is lost.
    }
  });
}

StdWriteTrace::~StdWriteTrace() { _Table.SetWriteTap(nullptr); }

void StdWriteTrace::Flush(std::ostream& out) {
  for (const std::string& w : _Writes) out << "trace:   writes " << w << '\n';
  _Writes.clear();
}
