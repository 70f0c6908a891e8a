#include "ORKDictionary.h"

#include <dlfcn.h>

#include <cstring>

#include "ORKFaultSite.h"
#include "ORKMetaClass.h"

namespace {
std::vector<ORKDictionaryEntry>& Lines() {
  static auto* lines = new std::vector<ORKDictionaryEntry>();
  return *lines;
}

std::string SymbolName(ORKCreationFunction f) {
  Dl_info info{};
  if (f && dladdr(reinterpret_cast<void*>(f), &info) && info.dli_sname) return info.dli_sname;
  return {};
}
}  // namespace

const std::vector<ORKDictionaryEntry>& ORKDictionary::Entries() { return Lines(); }

void ORKDictionary::Add(ORKMetaClass* cls, ORKMetaClass* itf, ORKCreationFunction create) {
  if (!cls || !itf || !create) return;  // a meta-class that could not be made registers nothing
  Lines().push_back({cls, itf, create, SymbolName(create)});
}

ORKMetaClass* ORKDictionary::FindFactoryClass(const char* lateType, const IID& itf) {
  if (!lateType || ORKFaultSite::ShouldFail("dictionary look-up")) return nullptr;
  for (const ORKDictionaryEntry& e : Lines()) {
    if (e.ClassMeta->GetKind() != ORKTypeOfClass_Factory) continue;
    if (!e.InterfaceMeta->GetIID() || *e.InterfaceMeta->GetIID() != itf) continue;
    if (std::strcmp(e.ClassMeta->GetLateType(), lateType) == 0) return e.ClassMeta;
  }
  return nullptr;
}

namespace {
ORKCreationFunction WalkForCreationFunction(const ORKMetaClass* cls, const IID& itf) {
  for (const ORKMetaClass* m = cls; m; m = m->GetBase()) {
    for (const ORKDictionaryEntry& e : Lines()) {
      if (e.ClassMeta == m && e.InterfaceMeta->GetIID() && *e.InterfaceMeta->GetIID() == itf)
        return e.Create;
    }
  }
  return nullptr;
}

// The last answers of FindCreationFunction, found or not. An editor asks a panel for its adapter
// on every commit, and the walk goes through every base of the panel's class and every line of
// the dictionary; the lines only ever grow, so an answer holds while their count stays the same.
struct Remembered {
  const ORKMetaClass* Class = nullptr;
  IID Interface{};
  ORKCreationFunction Create = nullptr;
};
constexpr std::size_t kRemembered = 16;
Remembered gRemembered[kRemembered];
std::size_t gRememberedLines = 0;
std::size_t gNextRemembered = 0;
}  // namespace

ORKCreationFunction ORKDictionary::FindCreationFunction(const ORKMetaClass* cls, const IID& itf) {
  if (!cls || ORKFaultSite::ShouldFail("dictionary look-up")) return nullptr;
  if (gRememberedLines != Lines().size()) {
    for (Remembered& r : gRemembered) r = Remembered{};
    gRememberedLines = Lines().size();
  }
  for (const Remembered& r : gRemembered)
    if (r.Class == cls && r.Interface == itf) return r.Create;
  ORKCreationFunction create = WalkForCreationFunction(cls, itf);
  gRemembered[gNextRemembered] = Remembered{cls, itf, create};
  gNextRemembered = (gNextRemembered + 1) % kRemembered;
  return create;
}

ORKFillDictionary::ORKFillDictionary(ORKMetaClass* cls, ORKMetaClass* itf,
                                     ORKCreationFunction create, void*, int) {
  ORKDictionary::Add(cls, itf, create);
}

IUnknown* ToCreateBOA(ORKBaseUnknown*, ORKBaseUnknown*, ORKMetaClass*, const IID&,
                      ORKBaseUnknown* (*construct)()) {
  return construct ? construct() : nullptr;
}
