#pragma once
// Makes the k-th fallible host call fail, so a test can sweep every failure point of a scenario:
// run it once with counting on to learn N, then for k = 1..N run it again with call k failing.
// Fallible calls: the host operator new and the meta-class operator new (give null), interface
// queries, dictionary and magnitude look-ups, FindObject, GetValues, the value table's getters
// and setters, AddRow, RemoveRow, parameter reads and writes, GetUnits.
#include <string>
#include <vector>

#include "ORKFaultSite.h"

// The sites (ShouldFail, ShouldFailAllocation, Suspend) are ORKFaultSite's, in the contract.
class ORKFaultInjection : public ORKFaultSite {
 public:
  enum class Mode { Fail, Throw };

  // Starts counting from 0; when failAt > 0 the call with that number fails.
  static void Arm(long failAt, Mode mode = Mode::Fail);
  static void Disarm();
  static long Count();  // fallible calls seen since the last Arm
  static bool Armed();
  static bool Fired();  // the armed failure happened
  static const std::string& FiredSite();
};
