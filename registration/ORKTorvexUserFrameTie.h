#pragma once
// The ORKIStandardUserFrame adapter (TIE) of a registered panel: the host commits a panel through
// it. Written once for every panel row of the registration table.
//
// Panel must be a registered component (ORK_TORVEX_DECLARE_COMPONENT) with an
// HRESULT CommitModification(). The adapter holds no reference on its panel: the panel belongs to
// the dialog tree, and when it dies the host nulls the adapter's implementation field, so a late
// commit answers E_FAIL instead of touching freed memory.
#include <type_traits>

#include "ORKDictionary.h"
#include "ORKIStandardUserFrame.h"
#include "ORKMetaClass.h"
#include "ORKTie.h"
#include "ORKTorvexGuard.h"

template <class Panel>
class ORKTorvexUserFrameTie final : public ORKIStandardUserFrame {
  static_assert(std::is_base_of_v<ORKBaseUnknown, Panel>,
                "an adapter answers for a host component");

 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    return ORKTorvexGuard(
        E_FAIL, [&] { return Tie_Query(this, _Impl, _Outer, AdapterMeta(), 1, iid, out); },
        [out] {
          if (out) *out = nullptr;
        });
  }
  ULONG AddRef() override { return Tie_AddRef(_Impl, Kind(), _Count); }
  // The count comes from Tie_Release before the adapter may delete itself; nothing of the adapter
  // is read after the delete.
  ULONG Release() override {
    int destroy = 0;
    const ULONG left = Tie_Release(destroy, _Impl, _Outer, Kind(), _Count);
    if (destroy) delete this;
    return left;
  }
  HRESULT GetTypeInfoCount(unsigned int* count) override {
    return Tie_GetTypeInfoCount(this, AdapterMeta(), count);
  }
  HRESULT GetTypeInfo(unsigned int index, unsigned long locale, void** info) override {
    return Tie_GetTypeInfo(this, AdapterMeta(), index, locale, info);
  }
  HRESULT GetIDsOfNames(const IID& iid, char** names, unsigned int count, unsigned long locale,
                        long* ids) override {
    return Tie_GetIDsOfNames(this, AdapterMeta(), iid, names, count, locale, ids);
  }
  HRESULT Invoke(long id, const IID& iid, unsigned long locale, unsigned short flags, void* params,
                 void* result, void* exception, unsigned int* argError) override {
    return Tie_Invoke(this, AdapterMeta(), id, iid, locale, flags, params, result, exception,
                      argError);
  }

  ~ORKTorvexUserFrameTie() override {
    // Nothing may escape a destructor; the host's unlinking is best effort here.
    ORKTorvexBestEffort([this] { Tie_Destruct(this, _Impl, Kind(), _Count); });
  }

  // The panel's result, unchanged; E_FAIL when the panel is gone or its commit threw.
  HRESULT CommitModification() override {
    return ORKTorvexGuard(E_FAIL, [this]() -> HRESULT {
      Panel* panel = ImplementationPanel();
      if (!panel) return E_FAIL;
      if (!_CallContext) return panel->CommitModification();
      Tie_StackCtx context;  // restores the previous call context when it goes out of scope
      Panel* target = PanelOf(context.Run(_CallContext, panel));
      return target ? target->CommitModification() : E_FAIL;
    });
  }

  // The adapter meta-class, made on first use; null while it cannot be allocated.
  static ORKMetaClass* AdapterMeta() {
    if (!_AdapterMeta) {
      ORKMetaClass* panelMeta = Panel::MetaObject();
      if (!panelMeta) return nullptr;
      _AdapterMeta =
          new ORKMetaClass(&IID_ORKIStandardUserFrame, "ORKIStandardUserFrame",
                           ORKIStandardUserFrame::MetaObject(), panelMeta, ORKTypeOfClass_Adapter);
    }
    return _AdapterMeta;
  }

  // Body of the adapter creation export: the adapter already linked to the panel (with a
  // reference added by Tie_Link), else a new one; null when it cannot be made.
  static IUnknown* Create(ORKBaseUnknown* panel, ORKBaseUnknown* other) noexcept {
    ORKTorvexUserFrameTie* adapter = nullptr;
    // An adapter half made is deleted: it could not answer its queries.
    return ORKTorvexGuard(
        static_cast<IUnknown*>(nullptr),
        [&]() -> IUnknown* {
          if (!panel) return nullptr;
          if (ORKBaseUnknown* linked = Tie_Link(panel, other, IID_ORKIStandardUserFrame))
            return linked;
          adapter = new ORKTorvexUserFrameTie();
          if (!adapter) return nullptr;
          ORKMetaClass* adapterMeta = AdapterMeta();
          ORKMetaClass* panelMeta = Panel::MetaObject();
          if (!adapterMeta || !panelMeta) {
            delete adapter;  // an adapter without its meta-class could not answer its queries
            return nullptr;
          }
          _CallContext = Tie_Construct(adapter, adapterMeta, &adapter->_Impl, 1, panel,
                                       panelMeta->GetName(), panelMeta->GetKind(), _CallContext,
                                       &NullFunction, other, &adapter->_Outer);
          return adapter;
        },
        [&adapter] { delete adapter; });
  }

 private:
  ORKTorvexUserFrameTie() = default;

  static void* NullFunction() { return nullptr; }
  static Panel* AsPanel(void* impl) {
    return dynamic_cast<Panel*>(static_cast<ORKBaseUnknown*>(impl));
  }
  // The panel behind an implementation pointer, cast once for the pointer this adapter last
  // saw (the host only ever nulls the adapter's own, when its panel dies).
  Panel* PanelOf(void* impl) const {
    if (!impl) return nullptr;
    if (impl != _CastImpl) {
      _CastPanel = AsPanel(impl);
      _CastImpl = impl;
    }
    return _CastPanel;
  }
  Panel* ImplementationPanel() const { return PanelOf(_Impl); }
  static int Kind() {
    const ORKMetaClass* meta = _AdapterMeta;
    return meta ? meta->GetKind() : ORKTypeOfClass_Adapter;
  }

  void* _Impl = nullptr;  // the panel, set by Tie_Construct; nulled by the host when it dies
  mutable void* _CastImpl = nullptr;  // the pointer PanelOf last cast, and what it gave
  mutable Panel* _CastPanel = nullptr;
  ORKBaseUnknown* _Outer = nullptr;  // set by Tie_Construct
  long _Count = 1;                   // the creator's reference

  static inline ORKMetaClass* _AdapterMeta = nullptr;
  static inline void* _CallContext = nullptr;
};
