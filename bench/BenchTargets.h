#pragma once
// Judges the recorded figures against the targets and prints one PASS or FAIL line for each,
// followed by a count. A figure that errored, or did not run, fails its target; only a figure
// that a --benchmark_filter left out is listed as not run instead.
#include <initializer_list>
#include <string>

class BenchRecorder;

class BenchTargets {
 public:
  BenchTargets(const BenchRecorder& recorder, bool filtered)
      : _Recorder(recorder), _Filtered(filtered) {}

  // "open <panel>": under 50 us at every size, within 10 times its floor, and the largest size
  // within 1.5 times the smallest. The same for "commit <kind>".
  void CheckPanel(const std::string& what, const std::string& figure, const std::string& floor);
  // Time below a bound in milliseconds.
  void CheckUnder(const std::string& label, const std::string& figure, double milliseconds);
  // Time within factor times its floor (or the figure it is set against).
  void CheckRatio(const std::string& label, const std::string& figure, const std::string& floor,
                  double factor);
  // A measured value (negative: could not be measured) at most bound.
  void CheckValue(const std::string& label, double value, double bound, const std::string& unit);
  // Time per row (figure's time over rows) under a bound in nanoseconds.
  void CheckPerRow(const std::string& label, const std::string& figure, int rows, double ns);

  // Informational ratio line for a figure and its floor.
  void Ratio(const std::string& figure, const std::string& floor) const;

  int Failures() const { return _Failures; }
  void Summary() const;

 private:
  void Line(bool pass, const std::string& label, const std::string& detail);
  // False, after its line, when one of the figures errored or did not run.
  bool Measured(const std::string& label, std::initializer_list<std::string> figures);
  double Ns(const std::string& name) const;
  static std::string Time(double ns);

  const BenchRecorder& _Recorder;
  bool _Filtered;
  int _Passes = 0;
  int _Failures = 0;
  int _Skipped = 0;
};
