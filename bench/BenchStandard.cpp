/*
 * Builds the standard for a row count on first request and hands out the same one afterwards, so
 * benchmarks of one size share it and see each other's changes.
 */
#include "BenchStandard.h"

#include "BenchDocument.h"
#include "ORKStandard.h"
#include "StdStoreBuilder.h"

std::map<int, ORKStandard*>& BenchStandard::Cache() {
  static std::map<int, ORKStandard*> cache;
  return cache;
}

ORKStandard& BenchStandard::For(int rows) {
  // A new row count gets a null slot; holding it by reference stores the built standard straight
  // in the cache.
  ORKStandard*& s = Cache()[rows];
  if (!s) s = StdStoreBuilder::Build(BenchDocument::Make(rows), "bench-" + std::to_string(rows));
  return *s;
}

void BenchStandard::ReleaseAll() {
  for (auto& [rows, s] : Cache())
    if (s) s->Release();
  Cache().clear();
}

ORKUnicodeString BenchStandard::SectionPath(const char* key) {
  return ORKUnicodeString(BenchDocument::SectionPath(key));
}

ORKUnicodeString BenchStandard::LastRowPath(const char* key, int rows) {
  return ORKUnicodeString(BenchDocument::SectionPath(key) + "/" + BenchDocument::RowName(rows));
}

ORKUnicodeString BenchStandard::SurfacePath(const char* name) {
  return ORKUnicodeString(std::string(BenchDocument::Root) + "/" + name);
}
