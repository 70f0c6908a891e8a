/*
 * Keeps one process-wide map from class name to meta-class, through which meta-classes are shared
 * and walked by base. HostInterface, HostClass and fct_RetrieveMetaObject each look the name up
 * first and build and register an object only when it is absent, so the first registration under a
 * name wins and later arguments are ignored. The host's two paths abort when allocation fails,
 * while fct_RetrieveMetaObject returns null.
 */
#include "ORKMetaClass.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <new>

#include "ORKFaultSite.h"

namespace {
// Meta-classes by name; they live as long as the process.
std::map<std::string, ORKMetaClass*>& Registry() {
  // Built on first use, so static initialisers elsewhere can register in any order; never
  // destroyed, so lookups still work during exit.
  static auto* r = new std::map<std::string, ORKMetaClass*>();
  return *r;
}
}  // namespace

ORKMetaClass::ORKMetaClass(const char* name, int kind, ORKMetaClass* base, const char* lateType,
                           const char* module, std::size_t instanceSize)
    : _Name(name ? name : ""),
      _Base(base),
      _LateType(lateType ? lateType : ""),
      _Kind(kind),
      _Module(module ? module : ""),
      _InstanceSize(instanceSize) {}

ORKMetaClass::ORKMetaClass(const IID* iid, const char* name, ORKMetaClass* base,
                           ORKMetaClass* implementation, int kind)
    : _Name(name ? name : ""),
      _Base(base),
      _LateType("ORKNull"),
      _Kind(kind),
      _Module(implementation ? implementation->GetModule() : ""),
      _IID(iid),
      _Implementation(implementation) {}

void* ORKMetaClass::operator new(std::size_t size) noexcept {
  // Because this operator is noexcept, a null result makes the new expression skip the constructor
  // and yield null, which the callers test.
  if (ORKFaultSite::ShouldFailAllocation("meta-class operator new")) return nullptr;
  return std::malloc(size);
}

void ORKMetaClass::operator delete(void* p) noexcept { std::free(p); }

int ORKMetaClass::IsAKindOf(const char* className) const {
  if (!className) return 0;
  // Starts at this object, so a class is a kind of itself.
  for (const ORKMetaClass* m = this; m; m = m->_Base)
    if (m->_Name == className) return 1;
  return 0;
}

ORKMetaClass* ORKMetaClass::Find(const char* name) {
  if (!name) return nullptr;
  // Uses find, since operator[] would insert a null entry for an unknown name.
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

ORKMetaClass* ORKMetaClass::HostInterface(const IID* iid, const char* name, ORKMetaClass* base) {
  if (ORKMetaClass* m = Find(name)) return m;
  // Keeps an armed allocation failure from reaching the abort below.
  ORKFaultSite::Suspend quiet;
  auto* m = new ORKMetaClass(iid, name, base, nullptr, ORKTypeOfClass_Interface);
  if (!m) std::abort();  // the host cannot start without its own interfaces
  // The constructor takes the module from the implementation, which is null here, so it is set
  // afterwards.
  m->_Module = "ORKHost";
  Registry()[name] = m;
  return m;
}

ORKMetaClass* ORKMetaClass::HostClass(const char* name, ORKMetaClass* base) {
  if (ORKMetaClass* m = Find(name)) return m;
  ORKFaultSite::Suspend quiet;
  auto* m = new ORKMetaClass(name, ORKTypeOfClass_Implementation, base, "ORKNull", "ORKHost", 0);
  if (!m) std::abort();
  Registry()[name] = m;
  return m;
}

ORKMetaClass* fct_RetrieveMetaObject(const char* name, int kind, ORKMetaClass* base,
                                     const char* lateType, const char* module,
                                     std::size_t instanceSize) {
  if (!name) return nullptr;
  if (ORKMetaClass* m = ORKMetaClass::Find(name)) return m;
  auto* m = new ORKMetaClass(name, kind, base, lateType, module, instanceSize);
  // Nothing has been registered yet, so a later call with this name tries again.
  if (!m) return nullptr;
  Registry()[name] = m;
  return m;
}
