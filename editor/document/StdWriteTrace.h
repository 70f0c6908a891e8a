#pragma once
// Watches a value table while it lives and lists every cell write in order: column, the type the
// writer gave (text, number, integer) and the value. This is how a trace shows what a commit
// wrote.
#include <ostream>
#include <string>
#include <vector>

class ORKStandardValue;

class StdWriteTrace {
 public:
  explicit StdWriteTrace(ORKStandardValue& table);
  ~StdWriteTrace();
  StdWriteTrace(const StdWriteTrace&) = delete;
  StdWriteTrace& operator=(const StdWriteTrace&) = delete;

  // Prints the writes since the last call, one a line, and forgets them.
  void Flush(std::ostream& out);

 private:
  ORKStandardValue& _Table;
  std::vector<std::string> _Writes;
};
