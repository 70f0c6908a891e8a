#pragma once
// What a fault sweep or a kill test covered (failure points, kills mid-save) is worth seeing in
// CI, but a passing run prints nothing: the lines go out only when ORK_SWEEP_REPORT is set to
// something other than "0" (.ci/run sets it).
#include <string>

class SweepReport {
 public:
  static bool Wanted();
  // Prints one line, as given, to standard output when a report is wanted.
  static void Line(const std::string& text);
};
