#pragma once
// stdedit new: a standard made from thread sizes and the published hole tables compiled into the
// program (resources/holes). Each kind's section takes the rows of its sizes:
//   clearance       ClearanceHoles/<Class>/SimpleHoleValues, one folder per fit class
//   threaded        TappedHoles/SimpleHoleValues: the tap drill, with the thread
//   counterbored    CounterBoredHoleValues: socket-head cap screw counterbores
//   countersunk     CounterSunkHoleValues: flat-head countersinks, angle and diameter
//   counterdrilled  CounterDrilledHoleValues: the counterbore's diameter and depth, 118 deg
// The hole of a counterbored, countersunk or counterdrilled row is the chosen clearance class's.
// Rows go in through the import, so they are converted and rounded as a panel's commit would.
#include <memory>
#include <string>
#include <vector>

class StdOpenStandard;

struct StdNewOptions {
  std::string Series;                // metric-coarse (the default), metric-fine, unc, unf
  std::vector<std::string> Sizes;    // in place of a series: M5, M8x1, #10-24 UNC, 1/4-20 ...
  std::vector<std::string> Kinds;    // empty: all five
  std::vector<std::string> Classes;  // the clearance classes made; empty: the system's three
  std::string HoleClass;             // empty: medium (metric), normal (inch)
  std::string Length;                // the standard's length unit; empty: mm or in by system
  std::string Name = "Shop";
  std::vector<std::string> Custom;  // NAME=RULE: classes of a rule (StdClassRule)
};

class StdStandardMaker {
 public:
  // The new standard, open and not saved; throws StdEditError (exit 2) naming the option that
  // is wrong.
  static std::unique_ptr<StdOpenStandard> Make(const StdNewOptions& options);
  static const std::vector<std::string>& Kinds();
  static const std::vector<std::string>& Series();
};
