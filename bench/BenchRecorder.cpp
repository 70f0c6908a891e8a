#include "BenchRecorder.h"

void BenchRecorder::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& r : reports) {
    if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
    _Times[r.run_name.function_name] =
        r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
  }
}

double BenchRecorder::Nanoseconds(const std::string& name) const {
  auto it = _Times.find(name);
  return it == _Times.end() ? -1.0 : it->second;
}
