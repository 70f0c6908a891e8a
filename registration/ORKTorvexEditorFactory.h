#pragma once
// The editor factory every factory row of the registration table is made of. A row names the
// factory class, the late type it is registered against, the frame it builds and the frame's
// dialog name (see ORKTorvexRegistrationRows.h); this template supplies the rest once.
//
// Frame must be constructible from (standard UI object, parent frame, dialog name) and have a
// Build(); its allocation goes through the host's operator new and may give null.
#include <type_traits>

#include "ORKDictionary.h"
#include "ORKDlgFrame.h"
#include "ORKIStandardUIObject.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKString.h"
#include "ORKTorvexComponent.h"
#include "ORKTorvexGuard.h"

// Derived supplies kClassName, kLateType and kDialogName (static constexpr const char*).
template <class Derived, class Frame>
class ORKTorvexEditorFactory : public ORKIStandardUserEditorFactory {
  static_assert(std::is_base_of_v<ORKDlgFrame, Frame>, "a factory builds a dialog frame");
  static_assert(
      std::is_constructible_v<Frame, ORKIStandardUIObject*, ORKDlgFrame*, const ORKString&>,
      "a frame is built from (standard UI object, parent frame, dialog name)");

 public:
  // The factory class's meta-class: kind 4, registered against the late type it edits.
  static ORKMetaClass* MetaObject() {
    return ORKTorvexRetrieveMeta(_MetaClass, Derived::kClassName, ORKTypeOfClass_Factory,
                                 ORKIStandardUserEditorFactory::MetaObject(), Derived::kLateType,
                                 sizeof(Derived));
  }
  ORKMetaClass* GetMetaObject() const override { return MetaObject(); }
  const char* IsA() const override {
    const ORKMetaClass* meta = MetaObject();
    return meta ? meta->GetName() : Derived::kClassName;
  }
  int IsAKindOf(const char* className) const override {
    const ORKMetaClass* meta = MetaObject();
    return meta ? meta->IsAKindOf(className) : 0;
  }

  // The out place is null, or the frame could not be allocated: a failure code and *out stays
  // null. Otherwise S_OK with the frame built in the parent's dialog tree, whatever Build says.
  HRESULT CreateEditor(ORKIStandardUIObject* object, ORKDlgFrame* parent,
                       ORKDlgFrame** out) override {
    if (!out) return E_FAIL;
    *out = nullptr;
    // A constructor that throws frees its storage: the frame never existed.
    bool threw = false;
    Frame* const frame = ORKTorvexGuard(
        static_cast<Frame*>(nullptr),
        [&] { return new Frame(object, parent, ORKString(Derived::kDialogName)); },
        [&threw] { threw = true; });
    if (!frame) return threw ? E_FAIL : E_OUTOFMEMORY;
    // A Build that throws recovers inside the panel; the frame shows what it managed to create
    // and already belongs to the parent's tree.
    ORKTorvexBestEffort([frame] { frame->Build(); });
    *out = frame;
    return S_OK;
  }

  // The construction function ToCreateBOA runs: null when the host's allocation gives null.
  static ORKBaseUnknown* Construct() noexcept {
    return ORKTorvexGuard(static_cast<ORKBaseUnknown*>(nullptr), [] { return new Derived(); });
  }

  // Body of the factory creation export.
  static IUnknown* CreateBOA(ORKBaseUnknown* first, ORKBaseUnknown* second) noexcept {
    return ORKTorvexGuard(static_cast<IUnknown*>(nullptr), [&] {
      return ToCreateBOA(first, second, MetaObject(), IID_ORKIStandardUserEditorFactory,
                         &Construct);
    });
  }

 private:
  static inline ORKMetaClass* _MetaClass = nullptr;
};
