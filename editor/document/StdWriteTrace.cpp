#include "StdWriteTrace.h"

#include "ORKStandardValue.h"
#include "StdMessages.h"
#include "StdRowValues.h"

StdWriteTrace::StdWriteTrace(ORKStandardValue& table) : _Table(table) {
  _Table.SetWriteTap([this](int section, int column, int row, const ORKStandardCellValue& v) {
    const char* type = std::holds_alternative<double>(v) ? "number"
                       : std::holds_alternative<int>(v)  ? "integer"
                                                         : "text";
    try {
      // The cell's type is a word of the file format, as its column's name is.
      _Writes.push_back(StdMessages::Text(
          "run.traceWrites", "trace:   writes column /p1 /p2 (row /p3): /p4 /p5",
          {std::to_string(column), _Table.ColumnName(section, column).ConvertToUTF8(),
           std::to_string(row), type, StdRowValues::Show(v)}));
    } catch (const std::exception&) {
      // The write went in; only its trace line is lost.
    }
  });
}

StdWriteTrace::~StdWriteTrace() { _Table.SetWriteTap(nullptr); }

void StdWriteTrace::Flush(std::ostream& out) {
  for (const std::string& w : _Writes) out << w << '\n';
  _Writes.clear();
}
