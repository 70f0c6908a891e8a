#pragma once
// The host's side of interface adapters (TIEs): linking an adapter to the object it answers for,
// its reference count, its queries and the call context of a forwarded call.
#include "ORKTypes.h"

class ORKBaseUnknown;
class ORKMetaClass;

// An adapter already linked to impl for iid, with a reference added for the caller; else null.
ORKBaseUnknown* Tie_Link(ORKBaseUnknown* impl, ORKBaseUnknown* other, const IID& iid);

// Fills the adapter's implementation and outer-object fields and links it to impl for the
// adapter meta-class's interface. Returns the class's call context (the same one every time).
void* Tie_Construct(ORKBaseUnknown* adapter, ORKMetaClass* adapterMeta, void** implField, int flag,
                    ORKBaseUnknown* impl, const char* implIdentity, int implKind, void* callContext,
                    void* (*nullFunction)(), ORKBaseUnknown* other, ORKBaseUnknown** outerField);

HRESULT Tie_Query(ORKBaseUnknown* adapter, void* impl, ORKBaseUnknown* outer,
                  ORKMetaClass* adapterMeta, int flag, const IID& iid, void** out);
ULONG Tie_AddRef(void* impl, int kind, long& count);
// Sets destroy to 1 when the count reached 0: the adapter must then delete itself.
ULONG Tie_Release(int& destroy, void* implField, ORKBaseUnknown* outer, int kind, long& count);
void Tie_Destruct(ORKBaseUnknown* adapter, void* implField, int kind, long& count);

HRESULT Tie_GetTypeInfoCount(ORKBaseUnknown* adapter, ORKMetaClass* adapterMeta,
                             unsigned int* count);
HRESULT Tie_GetTypeInfo(ORKBaseUnknown* adapter, ORKMetaClass* adapterMeta, unsigned int index,
                        unsigned long locale, void** info);
HRESULT Tie_GetIDsOfNames(ORKBaseUnknown* adapter, ORKMetaClass* adapterMeta, const IID& iid,
                          char** names, unsigned int count, unsigned long locale, long* ids);
HRESULT Tie_Invoke(ORKBaseUnknown* adapter, ORKMetaClass* adapterMeta, long id, const IID& iid,
                   unsigned long locale, unsigned short flags, void* params, void* result,
                   void* exception, unsigned int* argError);

// Called by ~ORKBaseUnknown: every adapter linked to the dying object loses its implementation
// (a commit through it then fails instead of touching freed memory) and is unlinked.
void Tie_Orphan(ORKBaseUnknown* impl);
// Number of live links (for tests).
int Tie_LinkCount();

// Marks a forwarded call on the stack; Run gives the object to call and the destructor restores
// what was current before.
class Tie_StackCtx {
 public:
  Tie_StackCtx();
  ~Tie_StackCtx();
  Tie_StackCtx(const Tie_StackCtx&) = delete;
  Tie_StackCtx& operator=(const Tie_StackCtx&) = delete;
  void* Run(void* callContext, void* impl);
  // The implementation of the innermost forwarded call in progress, or null.
  static void* Current();

 private:
  void* _Saved = nullptr;
  bool _Ran = false;
};
