#pragma once
// One table of typed numbers for every reader of numbers: a standards file (both loaders), a
// script's set, a CSV cell, a spin box and a table cell take the same texts to the same value,
// and refuse the same texts for the same reason. The window's tests read it with the readers the
// window has, the editor's tests with a script's.
struct NumberRuleCase {
  const char* Text;
  bool Taken;
  double Value;     // in the field's unit (mm)
  const char* Why;  // part of the refusal, when refused
};

inline constexpr NumberRuleCase kNumberRuleCases[] = {
    {"3.25", true, 3.25, ""},
    {"1e1", true, 10, ""},
    {"4.5e-3", true, 0.0045, ""},
    {"0e-400", true, 0, ""},
    {"2e-400", false, 0, "\"2e-400\" is too small to hold"},
    {"-1e-999", false, 0, "\"-1e-999\" is too small to hold"},
    {"1e400", false, 0, "\"1e400\" is too large"},
    {"17976931348623159e292", false, 0, "is too large"},  // just past the largest double
};
