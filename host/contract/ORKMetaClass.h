#pragma once
// Run-time description of a class: name, base, late type, kind, module, instance size, and for
// interfaces and adapters the interface identifier. One exists per class and none is ever freed.
#include <cstddef>
#include <string>

#include "ORKTypes.h"

class ORKMetaClass {
 public:
  // A class meta-class (what fct_RetrieveMetaObject makes).
  ORKMetaClass(const char* name, int kind, ORKMetaClass* base, const char* lateType,
               const char* module, std::size_t instanceSize);
  // An interface or adapter meta-class: the interface's IID and name, its base meta-class, the
  // implementation class (null for a plain interface) and the kind (7 for an adapter).
  ORKMetaClass(const IID* iid, const char* name, ORKMetaClass* base, ORKMetaClass* implementation,
               int kind);
  ORKMetaClass(const ORKMetaClass&) = delete;
  ORKMetaClass& operator=(const ORKMetaClass&) = delete;

  // The host's meta-class allocation: null when out of memory (or when a test says so).
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* p) noexcept;

  const char* GetName() const { return _Name.c_str(); }
  ORKMetaClass* GetBase() const { return _Base; }
  const char* GetLateType() const { return _LateType.c_str(); }
  int GetKind() const { return _Kind; }
  const char* GetModule() const { return _Module.c_str(); }
  std::size_t GetInstanceSize() const { return _InstanceSize; }
  const IID* GetIID() const { return _IID; }
  ORKMetaClass* GetImplementation() const { return _Implementation; }

  // 1 when this class or one of its bases has the name.
  int IsAKindOf(const char* className) const;

  // The meta-class registered under a name (class or interface), or null.
  static ORKMetaClass* Find(const char* name);
  // Meta-class of one of the host's own interfaces or classes; never fails, never counted as a
  // fallible call (the host's own start-up).
  static ORKMetaClass* HostInterface(const IID* iid, const char* name, ORKMetaClass* base);
  static ORKMetaClass* HostClass(const char* name, ORKMetaClass* base);

 private:
  std::string _Name;
  ORKMetaClass* _Base = nullptr;
  std::string _LateType;
  int _Kind = 0;
  std::string _Module;
  std::size_t _InstanceSize = 0;
  const IID* _IID = nullptr;
  ORKMetaClass* _Implementation = nullptr;
};

// Creates the class's meta-class on first call and returns the same one afterwards; null when
// the meta-class cannot be allocated (a later call tries again).
ORKMetaClass* fct_RetrieveMetaObject(const char* name, int kind, ORKMetaClass* base,
                                     const char* lateType, const char* module,
                                     std::size_t instanceSize);
