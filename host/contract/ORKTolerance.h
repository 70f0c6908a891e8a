#pragma once
// The model tolerance: the largest value a spinner may take (model units) and the resolution to
// which committed numbers are rounded (in the standard's own unit). Both are host settings.
class ORKTolerance {
 public:
  ORKTolerance();
  double GetUpperLimit() const;
  double GetResolution() const;
  // Number of errors the tolerance is in (a setting that is not a positive finite number).
  int GetErrorCount() const { return _ErrorCount; }

  // Settings (process-wide). Defaults: see host/README.md.
  static void SetDefaultUpperLimit(double limit);
  static void SetDefaultResolution(double resolution);
  static double DefaultUpperLimit();
  static double DefaultResolution();
  static void ResetDefaults();
  // Number of ORKToleranceError calls so far (for tests).
  static int ErrorReports();

 private:
  double _UpperLimit;
  double _Resolution;
  int _ErrorCount = 0;
};

// What the host does with a tolerance in error state: it reports it (to standard error once per
// process) and counts it; the tolerance's values are used anyway.
void ORKToleranceError(const ORKTolerance& tolerance);
