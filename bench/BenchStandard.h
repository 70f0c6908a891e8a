#pragma once
// The host's standards the panel benchmarks run on: one per section size, built once through the
// editor's own builder and kept for the whole run (benchmarks that add rows remove them again).
#include <map>
#include <string>

#include "ORKUnicodeString.h"

class ORKStandard;

class BenchStandard {
 public:
  // Borrowed; lives until ReleaseAll.
  static ORKStandard& For(int rows);
  static void ReleaseAll();

  static ORKUnicodeString SectionPath(const char* key);
  static ORKUnicodeString LastRowPath(const char* key, int rows);
  static ORKUnicodeString SurfacePath(const char* name);

 private:
  static std::map<int, ORKStandard*>& Cache();
};
