#pragma once
// Judges the recorded figures against the targets and prints one PASS or FAIL line for each
// (a target whose figures were not run is listed as not measured), followed by a count.
#include <string>

class BenchRecorder;

class BenchTargets {
 public:
  explicit BenchTargets(const BenchRecorder& recorder) : _Recorder(recorder) {}

  // "open <panel>": under 50 us at every size, within 10 times its floor, and the largest size
  // within 1.5 times the smallest. The same for "commit <kind>".
  void CheckPanel(const std::string& what, const std::string& figure, const std::string& floor);
  // Time below a bound in milliseconds.
  void CheckUnder(const std::string& label, const std::string& figure, double milliseconds);
  // Time within factor times a reference figure.
  void CheckRatio(const std::string& label, const std::string& figure, const std::string& reference,
                  double factor);
  void CheckValue(const std::string& label, double value, double bound, const std::string& unit);
  // Time per row (figure's time over rows) under a bound in nanoseconds.
  void CheckPerRow(const std::string& label, const std::string& figure, int rows, double ns);

  // Informational ratio line for a figure and its floor.
  void Ratio(const std::string& figure, const std::string& floor) const;

  int Failures() const { return _Failures; }
  void Summary() const;

 private:
  void Line(bool pass, const std::string& label, const std::string& detail);
  void NotMeasured(const std::string& label);
  double Ns(const std::string& name) const;
  static std::string Time(double ns);

  const BenchRecorder& _Recorder;
  int _Passes = 0;
  int _Failures = 0;
  int _Skipped = 0;
};
