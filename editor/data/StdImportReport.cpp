#include "StdImportReport.h"

#include "StdSafeText.h"

namespace {
std::string Count(long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

void StdImportReport::Zeroed(int line, const std::string& row, const std::string& column,
                             const std::string& given, const std::string& mode) {
  if (_ZeroedCount++ >= static_cast<long>(kZeroedShown)) return;
  _Zeroed.push_back("line " + std::to_string(line) + ", row " + StdSafeText::Quote(row) + ": " +
                    column + " " + StdSafeText::Quote(given) + " stored as 0: its mode " +
                    StdSafeText::Quote(mode) + " does not use it");
}

std::string StdImportReport::Summary() const {
  std::string out = StdSafeText::Escape(Section) + ": " + Count(Changes(), "change", "changes") +
                    ": " + Count(Changed, "row", "rows") + " changed (" +
                    Count(ChangedCells, "cell", "cells") + "), " + std::to_string(Added) +
                    " added, " + std::to_string(Removed) + " removed, " +
                    std::to_string(Unchanged) + " unchanged";
  if (!Assumed.empty())
    out += "\n  no unit in the headers: assumed the standard's, " + Assumed +
           " (give one in the header, or --length and --angle)";
  if (EmptyKept)
    out += "\n  " + Count(EmptyKept, "empty cell", "empty cells") +
           (EmptyKept == 1 ? " left as it was" : " left as they were");
  if (EmptyDefault)
    out += "\n  " + Count(EmptyDefault, "empty cell", "empty cells") + " of new rows left at 0";
  if (EmptyCleared) out += "\n  " + Count(EmptyCleared, "empty cell", "empty cells") + " cleared";
  for (const std::string& z : _Zeroed) out += "\n  " + z;
  if (_ZeroedCount > static_cast<long>(_Zeroed.size()))
    out += "\n  and " +
           Count(_ZeroedCount - static_cast<long>(_Zeroed.size()), "more value", "more values") +
           " stored as 0 by their rows' modes";
  return out;
}

std::string StdImportReport::StepName() const {
  return "import of " + Count(Changes(), "change", "changes") + " into " +
         StdSafeText::Cut(Section);
}
