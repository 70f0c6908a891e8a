#pragma once
// Prints every run as the console reporter does and keeps each benchmark's time per iteration,
// so the targets can be judged once all have run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

class BenchRecorder : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override;

  // Real time per iteration in nanoseconds; negative when the benchmark did not run.
  double Nanoseconds(const std::string& name) const;

 private:
  std::map<std::string, double> _Times;
};
