/*
 * Passes runs on to the console and files their times and errors under the benchmark's function
 * name, which lacks the iteration and repetition suffixes.
 */
#include "BenchRecorder.h"

#include <algorithm>

void BenchRecorder::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& r : reports) {
    if (r.error_occurred) _Errors[r.run_name.function_name] = r.error_message;
    // Aggregate runs (mean, median) would distort the median taken here.
    if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
    // Through seconds to nanoseconds: 2.5 ms / 1e3 * 1e9 = 2.5e6.
    _Times[r.run_name.function_name].push_back(r.GetAdjustedRealTime() /
                                               benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9);
  }
}

std::string BenchRecorder::Error(const std::string& name) const {
  auto it = _Errors.find(name);
  return it == _Errors.end() ? std::string() : it->second;
}

double BenchRecorder::Nanoseconds(const std::string& name) const {
  if (_Errors.count(name)) return -1.0;
  auto it = _Times.find(name);
  if (it == _Times.end() || it->second.empty()) return -1.0;
  // Copied because nth_element reorders; five times give index 2.
  std::vector<double> times = it->second;
  std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
  return times[times.size() / 2];
}
