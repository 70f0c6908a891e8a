#include "ORKDictionary.h"

#include <dlfcn.h>

#include "ORKFaultInjection.h"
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
  if (!lateType || ORKFaultInjection::ShouldFail("dictionary look-up")) return nullptr;
  for (const ORKDictionaryEntry& e : Lines()) {
    if (e.ClassMeta->GetKind() != ORKTypeOfClass_Factory) continue;
    if (!e.InterfaceMeta->GetIID() || *e.InterfaceMeta->GetIID() != itf) continue;
    if (std::string(e.ClassMeta->GetLateType()) == lateType) return e.ClassMeta;
  }
  return nullptr;
}

ORKCreationFunction ORKDictionary::FindCreationFunction(const ORKMetaClass* cls, const IID& itf) {
  if (!cls || ORKFaultInjection::ShouldFail("dictionary look-up")) return nullptr;
  for (const ORKMetaClass* m = cls; m; m = m->GetBase()) {
    for (const ORKDictionaryEntry& e : Lines()) {
      if (e.ClassMeta == m && e.InterfaceMeta->GetIID() && *e.InterfaceMeta->GetIID() == itf)
        return e.Create;
    }
  }
  return nullptr;
}

ORKFillDictionary::ORKFillDictionary(ORKMetaClass* cls, ORKMetaClass* itf,
                                     ORKCreationFunction create, void*, int) {
  ORKDictionary::Add(cls, itf, create);
}

IUnknown* ToCreateBOA(ORKBaseUnknown*, ORKBaseUnknown*, ORKMetaClass*, const IID&,
                      ORKBaseUnknown* (*construct)()) {
  return construct ? construct() : nullptr;
}
