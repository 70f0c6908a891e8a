#pragma once
// Prints every run as the console reporter does and keeps each benchmark's time per iteration,
// so the targets can be judged once all have run. A benchmark run in repetitions (interleaved
// with the others) counts by the median of its repetitions; one that reported an error counts as
// errored whatever its other runs did.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class BenchRecorder : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override;

  // Real time per iteration in nanoseconds; negative when the benchmark did not run.
  double Nanoseconds(const std::string& name) const;
  // The error the benchmark stopped with; empty when none.
  std::string Error(const std::string& name) const;

 private:
  std::map<std::string, std::vector<double>> _Times;
  std::map<std::string, std::string> _Errors;
};
