#include "ORKBaseUnknown.h"

#include <cstdlib>

#include "ORKDictionary.h"
#include "ORKFaultSite.h"
#include "ORKMetaClass.h"
#include "ORKTie.h"

const IID IID_ORKBaseUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

void* ORKBaseUnknown::operator new(std::size_t size) noexcept {
  if (ORKFaultSite::ShouldFailAllocation("operator new")) return nullptr;
  return std::malloc(size);
}

// Must stay paired with the malloc in operator new.
void ORKBaseUnknown::operator delete(void* p) noexcept { std::free(p); }

HRESULT ORKBaseUnknown::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (ORKFaultSite::ShouldFail("QueryInterface")) return E_NOINTERFACE;
  if (iid == IID_ORKBaseUnknown) {
    AddRef();
    *out = this;
    return S_OK;
  }
  // An interface in the class's own chain is implemented by the object itself.
  for (const ORKMetaClass* m = GetMetaObject(); m; m = m->GetBase()) {
    if (m->GetKind() == ORKTypeOfClass_Interface && m->GetIID() && *m->GetIID() == iid) {
      AddRef();
      *out = this;
      return S_OK;
    }
  }
  return QueryDictionary(iid, out);
}

HRESULT ORKBaseUnknown::QueryDictionary(const IID& iid, void** out) {
  ORKCreationFunction create = ORKDictionary::FindCreationFunction(GetMetaObject(), iid);
  if (!create) return E_NOINTERFACE;
  // The result is handed on without AddRef, so the creation function must return it with a
  // reference for the caller.
  ORKBaseUnknown* adapter = create(this, nullptr);
  // A registered function that returns null is reported as out of memory, unlike an interface with
  // no registration, which is E_NOINTERFACE.
  if (!adapter) return E_OUTOFMEMORY;
  *out = adapter;
  return S_OK;
}

HRESULT ORKBaseUnknown::GetTypeInfoCount(unsigned int* count) {
  if (count) *count = 0;
  return E_NOTIMPL;
}
HRESULT ORKBaseUnknown::GetTypeInfo(unsigned int, unsigned long, void** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}
HRESULT ORKBaseUnknown::GetIDsOfNames(const IID&, char**, unsigned int, unsigned long, long*) {
  return E_NOTIMPL;
}
HRESULT ORKBaseUnknown::Invoke(long, const IID&, unsigned long, unsigned short, void*, void*, void*,
                               unsigned int*) {
  return E_NOTIMPL;
}

ORKBaseUnknown* ORKBaseUnknown::QueryInterface(const char* interfaceName) {
  const ORKMetaClass* itf = ORKMetaClass::Find(interfaceName);
  // An unknown name and a class without an IID both give null.
  if (!itf || !itf->GetIID()) return nullptr;
  void* out = nullptr;
  if (FAILED(QueryInterface(*itf->GetIID(), &out))) return nullptr;
  return static_cast<ORKBaseUnknown*>(out);
}

ORKMetaClass* ORKBaseUnknown::MetaObject() {
  // A function-local static, made on the first call, so it can be used while other statics are
  // still being initialized.
  static ORKMetaClass* meta =
      ORKMetaClass::HostInterface(&IID_ORKBaseUnknown, "ORKBaseUnknown", nullptr);
  return meta;
}

ORKMetaClass* ORKBaseUnknown::GetMetaObject() const { return MetaObject(); }

const char* ORKBaseUnknown::IsA() const {
  const ORKMetaClass* m = GetMetaObject();
  return m ? m->GetName() : "ORKBaseUnknown";
}

int ORKBaseUnknown::IsAKindOf(const char* className) const {
  const ORKMetaClass* m = GetMetaObject();
  return m ? m->IsAKindOf(className) : 0;
}

// The object is its own implementation at whatever level is asked; the base SetImpl ignores its
// arguments.
void* ORKBaseUnknown::GetImpl(int) const { return const_cast<ORKBaseUnknown*>(this); }
void ORKBaseUnknown::SetImpl(ORKBaseUnknown*, int) {}
int ORKBaseUnknown::IsNull() const { return 0; }
// Equality is identity of address, so a null other gives 0.
int ORKBaseUnknown::IsEqual(const ORKBaseUnknown* other) const { return other == this ? 1 : 0; }
void ORKBaseUnknown::ChangeComponentState(int, int, const ORKBaseUnknown*) {}
