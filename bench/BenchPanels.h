#pragma once
// The editors the suite opens: the five hole kinds (a value panel on one row of the kind's section,
// the management panel on the section itself) and the three surface panels.
#include <array>

struct BenchHoleKind {
  const char* Name;      // figure label
  const char* Key;       // the section's name under the root, also the panels' layout key
  const char* LateType;  // of the section node; its rows get the "...ValueFormat" type
  const char* Spinner;   // the control a commit benchmark changes
};

struct BenchSurface {
  const char* Name;  // node name under the root and figure label
  const char* LateType;
};

inline constexpr std::array<BenchHoleKind, 5> kBenchHoleKinds{{
    {"CounterBored", "CounterBoredHoleValues", "ORKStd_CounterBoredHoleFormat", "CBDiamSpinner"},
    {"CounterDrilled", "CounterDrilledHoleValues", "ORKStd_CounterDrilledHoleFormat",
     "CDDiamSpinner"},
    {"CounterSunk", "CounterSunkHoleValues", "ORKStd_CounterSunkHoleFormat", "DiamSpinner"},
    {"Simple", "SimpleHoleValues", "ORKStd_SimpleHoleFormat", "DiamSpinner"},
    {"Tapered", "TaperedHoleValues", "ORKStd_TaperedHoleFormat", "DiamSpinner"},
}};

inline constexpr std::array<BenchSurface, 3> kBenchSurfaces{{
    {"Shell", "ORKStd_Shell"},
    {"Thick", "ORKStd_Thick"},
    {"ThickSurface", "ORKStd_ThickSurface"},
}};

// Section sizes every panel figure is taken at.
inline constexpr std::array<int, 3> kBenchSizes{10, 1000, 100000};
// What a person waits for (a panel's open, the management panel's add and remove, a load, a save,
// an import or export of a section) is judged by the median of repetitions interleaved with the
// other benchmarks, so that a moment of a busy machine does not decide.
inline constexpr int kBenchWaitRepetitions = 5;
// Rows in each hole section of the generated standards file (load, save and memory).
inline constexpr int kBenchFileRows = 100000;
