/*
 * Keeps the table of links between adapters and the objects they answer for, and carries out the
 * adapters' counting and queries. Tie_Construct enters a link and Tie_Link finds it again by
 * object and interface. Links hold no references, so either side must take its links out when it
 * ends: Tie_Destruct for an adapter, Tie_Orphan for an object.
 */
#include "ORKTie.h"

#include <cassert>
#include <map>
#include <vector>

#include "ORKBaseUnknown.h"
#include "ORKMetaClass.h"

namespace {
struct Link {
  IID Iid;
  ORKBaseUnknown* Adapter;
  // Address of the adapter's pointer to its object, through which Tie_Orphan clears it; may be
  // null.
  void** ImplField;
};
// Made on first use and never freed: adapters may go during static destruction.
std::multimap<ORKBaseUnknown*, Link>* gLinks = nullptr;
std::multimap<ORKBaseUnknown*, Link>& Links() {
  if (!gLinks) gLinks = new std::multimap<ORKBaseUnknown*, Link>();
  return *gLinks;
}
// One call context per adapter meta-class; its address is what Tie_Construct hands back.
struct CallContext {
  const ORKMetaClass* AdapterMeta;
};
std::map<const ORKMetaClass*, CallContext>& Contexts() {
  static auto* c = new std::map<const ORKMetaClass*, CallContext>();
  return *c;
}
// One per thread, so a call forwarded in one thread does not show as current in another.
thread_local void* gCurrent = nullptr;
}  // namespace

ORKBaseUnknown* Tie_Link(ORKBaseUnknown* impl, ORKBaseUnknown*, const IID& iid) {
  if (!impl) return nullptr;
  auto range = Links().equal_range(impl);
  for (auto it = range.first; it != range.second; ++it) {
    if (it->second.Iid == iid) {
      it->second.Adapter->AddRef();
      return it->second.Adapter;
    }
  }
  return nullptr;
}

void* Tie_Construct(ORKBaseUnknown* adapter, ORKMetaClass* adapterMeta, void** implField, int,
                    ORKBaseUnknown* impl, const char*, int, void* callContext, void* (*)(),
                    ORKBaseUnknown* other, ORKBaseUnknown** outerField) {
  if (implField) *implField = impl;
  if (outerField) *outerField = other ? other : impl;
  // Tie_Link finds adapters by interface identifier, so an adapter whose meta-class has none gets
  // its fields filled but no link.
  if (adapter && impl && adapterMeta && adapterMeta->GetIID()) {
    Links().insert({impl, Link{*adapterMeta->GetIID(), adapter, implField}});
    impl->_Linked = true;
  }
  if (callContext) return callContext;
  // Map nodes keep their address when others are added, so the pointer returned below stays good
  // for later adapters of the class.
  CallContext& ctx = Contexts()[adapterMeta];
  ctx.AdapterMeta = adapterMeta;
  return &ctx;
}

HRESULT Tie_Query(ORKBaseUnknown* adapter, void* impl, ORKBaseUnknown* outer,
                  ORKMetaClass* adapterMeta, int, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // The adapter's own interface is answered without touching the object, so this still works after
  // the object is gone.
  if (adapter && adapterMeta && adapterMeta->GetIID() && *adapterMeta->GetIID() == iid) {
    adapter->AddRef();
    *out = adapter;
    return S_OK;
  }
  if (!impl) return E_NOINTERFACE;  // the object it answered for is gone
  ORKBaseUnknown* target = outer ? outer : static_cast<ORKBaseUnknown*>(impl);
  return target->QueryInterface(iid, out);
}

ULONG Tie_AddRef(void*, int, long& count) { return static_cast<ULONG>(++count); }

ULONG Tie_Release(int& destroy, void*, ORKBaseUnknown*, int, long& count) {
  destroy = 0;
  // Where asserts are compiled out, the next line returns with destroy still 0, so a surplus
  // release does not ask for a second deletion.
  assert(count > 0 && "adapter released below zero");
  if (count <= 0) return 0;
  if (--count == 0) destroy = 1;
  return static_cast<ULONG>(count);
}

void Tie_Destruct(ORKBaseUnknown* adapter, void*, int, long&) {
  auto& links = Links();
  // The table is keyed by object, so finding an adapter means walking all of it.
  for (auto it = links.begin(); it != links.end();) {
    if (it->second.Adapter == adapter)
      it = links.erase(it);
    else
      ++it;
  }
}

void Tie_Orphan(ORKBaseUnknown* impl) {
  // Runs for every host object that dies; most were never linked.
  if (!gLinks || gLinks->empty()) return;
  auto range = Links().equal_range(impl);
  // The fields are cleared before the erase, because the links hold their addresses.
  for (auto it = range.first; it != range.second; ++it)
    if (it->second.ImplField) *it->second.ImplField = nullptr;
  Links().erase(range.first, range.second);
}

int Tie_LinkCount() { return static_cast<int>(Links().size()); }

// Sets the count to zero along with the failure, so a caller that ignores the result still reads a
// defined value.
HRESULT Tie_GetTypeInfoCount(ORKBaseUnknown*, ORKMetaClass*, unsigned int* count) {
  if (count) *count = 0;
  return E_NOTIMPL;
}
HRESULT Tie_GetTypeInfo(ORKBaseUnknown*, ORKMetaClass*, unsigned int, unsigned long, void** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}
HRESULT Tie_GetIDsOfNames(ORKBaseUnknown*, ORKMetaClass*, const IID&, char**, unsigned int,
                          unsigned long, long*) {
  return E_NOTIMPL;
}
HRESULT Tie_Invoke(ORKBaseUnknown*, ORKMetaClass*, long, const IID&, unsigned long, unsigned short,
                   void*, void*, void*, unsigned int*) {
  return E_NOTIMPL;
}

Tie_StackCtx::Tie_StackCtx() : _Saved(gCurrent) {}
Tie_StackCtx::~Tie_StackCtx() {
  // Contexts nest: when a call on a first object forwards to a second, Current gives the second
  // until the inner context ends, then the first again. A context that did not Run changed nothing
  // and restores nothing.
  if (_Ran) gCurrent = _Saved;
}
void* Tie_StackCtx::Run(void*, void* impl) {
  _Ran = true;
  gCurrent = impl;
  return impl;
}
void* Tie_StackCtx::Current() { return gCurrent; }
