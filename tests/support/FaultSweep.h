#pragma once
// Runs a scenario once to count its fallible host calls N, then once more for every k = 1..N
// with the k-th call failing. The scenario gets the run's k (0 for the counting run) and checks
// its own invariants; the sweep checks that nothing was left alive after each run.
#include <functional>
#include <string>

struct FaultSweepResult {
  long FailurePoints = 0;  // N
  long Runs = 0;
};

class FaultSweep {
 public:
  enum class Mode { Fail, Throw };
  // Runs the sweep; the scenario must set up and tear down everything it makes.
  static FaultSweepResult Run(const std::string& name, const std::function<void(long k)>& scenario,
                              Mode mode = Mode::Fail);
};
