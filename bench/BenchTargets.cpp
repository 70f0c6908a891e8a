/*
 * Turns recorded times into PASS, FAIL and SKIP lines and keeps the counts. The checks on recorded
 * figures first ask Measured whether their figures exist; it prints the line for a missing one
 * itself, so the check just leaves. Otherwise they compare the times and report through Line,
 * which is where passes and failures are counted. Run the checks after the benchmarks and Summary
 * last.
 */
#include "BenchTargets.h"

#include <cstdio>

#include "BenchPanels.h"
#include "BenchRecorder.h"

namespace {
std::string Fixed(double v, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  return text;
}
// Joined by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on chains of operator+.
std::string Cat(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& p : parts) out.append(p);
  return out;
}
std::string Sized(const std::string& figure, int rows) {
  return Cat({figure, "/", std::to_string(rows)});
}
}  // namespace

double BenchTargets::Ns(const std::string& name) const { return _Recorder.Nanoseconds(name); }

// The unit follows the size: 8250 gives "8.25 us", 250000 gives "250.0 us" and 12300000 gives
// "12.3 ms".
std::string BenchTargets::Time(double ns) {
  if (ns < 0) return "(not run)";
  if (ns < 1e4) return Cat({Fixed(ns / 1e3, 2), " us"});
  if (ns < 1e7) return Cat({Fixed(ns / 1e3, 1), " us"});
  return Cat({Fixed(ns / 1e6, 1), " ms"});
}

bool BenchTargets::Measured(const std::string& label, std::initializer_list<std::string> figures) {
  for (const std::string& f : figures) {
    // Errors are looked at first because an errored figure also has a negative time, and under a
    // filter it would otherwise pass for one left out.
    const std::string error = _Recorder.Error(f);
    if (!error.empty()) {
      Line(false, label, Cat({f, " errored: ", error}));
      return false;
    }
    if (Ns(f) >= 0) continue;
    if (_Filtered) {
      std::printf("SKIP %s: %s not run (filtered out)\n", label.c_str(), f.c_str());
      ++_Skipped;
    } else {
      Line(false, label, Cat({f, " did not run"}));
    }
    // Stops at the first missing figure, so a target gets one line however many of its figures are
    // absent.
    return false;
  }
  return true;
}

void BenchTargets::Line(bool pass, const std::string& label, const std::string& detail) {
  std::printf("%s %s: %s\n", pass ? "PASS" : "FAIL", label.c_str(), detail.c_str());
  (pass ? _Passes : _Failures)++;
}

void BenchTargets::Ratio(const std::string& figure, const std::string& floor) const {
  double t = Ns(figure), f = Ns(floor);
  // Prints nothing without both times; a zero floor is refused too, as it is the divisor.
  if (t < 0 || f <= 0) return;
  std::printf("  %-36s %12s   floor %12s   x%.1f\n", figure.c_str(), Time(t).c_str(),
              Time(f).c_str(), t / f);
}

void BenchTargets::CheckPanel(const std::string& what, const std::string& figure,
                              const std::string& floor) {
  const int small = kBenchSizes.front(), large = kBenchSizes.back();
  for (int rows : kBenchSizes) {
    const std::string label = Cat({what, " at ", std::to_string(rows), " rows"});
    const std::string f = Sized(figure, rows), fl = Sized(floor, rows);
    // A missing size gives up its own two targets; the other sizes are still judged.
    if (!Measured(label, {f, fl})) continue;
    const double t = Ns(f), r = Ns(fl);
    // With a figure of 40 us and a floor of 5 us both lines pass: 40 is under 50, and x8.0 is
    // within 10.
    Line(t < 50e3, Cat({label, " under 50 us"}), Time(t));
    Line(t <= 10 * r, Cat({label, " within 10x floor"}),
         Cat({"x", Fixed(t / r, 1), " of ", Time(r)}));
  }
  const std::string label =
      Cat({what, " ", std::to_string(large), " rows within 1.5x of ", std::to_string(small)});
  // Growth is judged on the smallest and largest sizes alone: 20 us and 28 us give x1.40, which
  // passes, while 32 us gives x1.60 and fails.
  if (!Measured(label, {Sized(figure, small), Sized(figure, large)})) return;
  const double a = Ns(Sized(figure, small)), b = Ns(Sized(figure, large));
  Line(b <= 1.5 * a, label, Cat({Time(b), " vs ", Time(a), " (x", Fixed(b / a, 2), ")"}));
}

void BenchTargets::CheckUnder(const std::string& label, const std::string& figure,
                              double milliseconds) {
  const std::string full = Cat({label, " under ", Fixed(milliseconds, 0), " ms"});
  if (!Measured(full, {figure})) return;
  const double t = Ns(figure);
  Line(t < milliseconds * 1e6, full, Time(t));
}

void BenchTargets::CheckRatio(const std::string& label, const std::string& figure,
                              const std::string& floor, double factor) {
  // A whole factor is written without decimals, so 2 reads "2x" and 1.5 reads "1.5x".
  const std::string full = Cat(
      {label, " within ", Fixed(factor, factor == static_cast<int>(factor) ? 0 : 1), "x ", floor});
  if (!Measured(full, {figure, floor})) return;
  const double t = Ns(figure), r = Ns(floor);
  // A floor of zero fails the target and prints x0.00 instead of dividing by it.
  Line(r > 0 && t <= factor * r, full,
       Cat({Time(t), " vs ", Time(r), " (x", Fixed(r > 0 ? t / r : 0.0, 2), ")"}));
}

void BenchTargets::CheckValue(const std::string& label, double value, double bound,
                              const std::string& unit) {
  if (value < 0) return Line(false, label, "could not be measured");
  Line(value <= bound, label,
       Cat({Fixed(value, 2), " ", unit, " (at most ", Fixed(bound, 2), ")"}));
}

void BenchTargets::CheckPerRow(const std::string& label, const std::string& figure, int rows,
                               double ns) {
  const std::string full = Cat({label, " under ", Fixed(ns, 0), " ns a row"});
  if (!Measured(full, {figure})) return;
  const double t = Ns(figure);
  // 45 ms over 100000 rows is 450 ns a row.
  const double perRow = t / rows;
  Line(perRow < ns, full, Cat({Fixed(perRow, 1), " ns a row (", Time(t), ")"}));
}

// Skips are counted per Measured call, not per PASS or FAIL line, so a filtered panel size adds
// one here where a measured one adds two.
void BenchTargets::Summary() const {
  std::printf("targets: %d passed, %d failed, %d not run (filtered out)\n", _Passes, _Failures,
              _Skipped);
}
