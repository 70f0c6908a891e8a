/*
 * Collects what an import did and words it for the user. The counters are public and filled from
 * outside; Zeroed is the one method here that changes the report, while Summary and StepName read
 * what has been gathered, so they belong after the import's counting is done. Texts go through
 * StdMessages, with singular and plural as separate messages.
 */
#include "StdImportReport.h"

#include "StdMessages.h"
#include "StdSafeText.h"

namespace {
// The English words count as they did; each language has its own word for one and for many.
std::string Count(long n, const std::string& one, const std::string& many) {
  // Both texts are already built when the choice is made; 0 takes the plural.
  return n == 1 ? one : many;
}
// Shared by Summary and StepName, so the printed line and the history step word the same count
// alike.
std::string ChangesText(long n) {
  const std::string s = std::to_string(n);
  return Count(n, StdMessages::Text("import.change", "/p1 change", {s}),
               StdMessages::Text("import.changes", "/p1 changes", {s}));
}
std::string EmptyCells(long n) {
  const std::string s = std::to_string(n);
  return Count(n, StdMessages::Text("import.emptyCell", "/p1 empty cell", {s}),
               StdMessages::Text("import.emptyCells", "/p1 empty cells", {s}));
}
}  // namespace

void StdImportReport::Zeroed(int line, const std::string& row, const std::string& column,
                             const std::string& given, const std::string& mode) {
  // Every call is counted, but text is kept for the first kZeroedShown. After 25 calls _Zeroed has
  // 20 lines and _ZeroedCount is 25, which lets Summary say how many are not listed.
  if (_ZeroedCount++ >= static_cast<long>(kZeroedShown)) return;
  _Zeroed.push_back(StdMessages::Text(
      "import.zeroed", "line /p1, row /p2: /p3 /p4 stored as 0: its mode /p5 does not use it",
      {std::to_string(line), StdSafeText::Quote(row), column, StdSafeText::Quote(given),
       StdSafeText::Quote(mode)}));
}

std::string StdImportReport::Summary() const {
  // Changed counts rows and ChangedCells the cells within them, so each gets its own singular or
  // plural: one changed row may have two changed cells.
  const std::string rows = std::to_string(Changed), cells = std::to_string(ChangedCells);
  std::string out = StdMessages::Text(
      "import.summary", "/p1: /p2: /p3 changed (/p4), /p5 added, /p6 removed, /p7 unchanged",
      {StdSafeText::Escape(Section), ChangesText(Changes()),
       Count(Changed, StdMessages::Text("import.row", "/p1 row", {rows}),
             StdMessages::Text("import.rows", "/p1 rows", {rows})),
       Count(ChangedCells, StdMessages::Text("import.cell", "/p1 cell", {cells}),
             StdMessages::Text("import.cells", "/p1 cells", {cells})),
       std::to_string(Added), std::to_string(Removed), std::to_string(Unchanged)});
  // This line and those after it appear only when there is something to tell; an import with no
  // such decisions gives the first line alone.
  if (!Assumed.empty())
    out += "\n  " + StdMessages::Text("import.assumed",
                                      "no unit in the headers: assumed the standard's, /p1 (give "
                                      "one in the header, or --length and --angle)",
                                      {Assumed});
  if (EmptyKept)
    out +=
        "\n  " + (EmptyKept == 1
                      ? StdMessages::Text("import.emptyKeptOne", "1 empty cell left as it was")
                      : StdMessages::Text("import.emptyKept", "/p1 empty cells left as they were",
                                          {std::to_string(EmptyKept)}));
  if (EmptyDefault)
    out += "\n  " + StdMessages::Text("import.emptyDefault", "/p1 of new rows left at 0",
                                      {EmptyCells(EmptyDefault)});
  if (EmptyCleared)
    out += "\n  " +
           StdMessages::Text("import.emptyCleared", "/p1 cleared", {EmptyCells(EmptyCleared)});
  // Zeroed has already quoted the row, value and mode, so the lines are appended as they are.
  for (const std::string& z : _Zeroed) out += "\n  " + z;
  if (_ZeroedCount > static_cast<long>(_Zeroed.size())) {
    // With 25 counted and 20 kept this is 5; at exactly 20 the test above fails and no closing
    // line is added.
    const long more = _ZeroedCount - static_cast<long>(_Zeroed.size());
    out += "\n  " + (more == 1 ? StdMessages::Text("import.zeroedMoreOne",
                                                   "and 1 more value stored as 0 by their rows' "
                                                   "modes")
                               : StdMessages::Text("import.zeroedMore",
                                                   "and /p1 more values stored as 0 by their "
                                                   "rows' modes",
                                                   {std::to_string(more)}));
  }
  return out;
}

std::string StdImportReport::StepName() const {
  return StdMessages::Text("import.stepName", "import of /p1 into /p2",
                           {ChangesText(Changes()), StdSafeText::Cut(Section)});
}
