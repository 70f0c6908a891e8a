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
    Frame* frame = nullptr;
    try {
      frame = new Frame(object, parent, ORKString(Derived::kDialogName));
    } catch (...) {
      return E_FAIL;  // the frame never existed: a throwing constructor frees its storage
    }
    if (!frame) return E_OUTOFMEMORY;
    try {
      frame->Build();
    } catch (...) {
      // The frame shows what Build managed to create; it already belongs to the parent's tree.
    }
    *out = frame;
    return S_OK;
  }

  // The construction function ToCreateBOA runs: null when the host's allocation gives null.
  static ORKBaseUnknown* Construct() noexcept {
    try {
      return new Derived();
    } catch (...) {
      return nullptr;
    }
  }

  // Body of the factory creation export.
  static IUnknown* CreateBOA(ORKBaseUnknown* first, ORKBaseUnknown* second) noexcept {
    try {
      ORKMetaClass* meta = MetaObject();
      return ToCreateBOA(first, second, meta, IID_ORKIStandardUserEditorFactory, &Construct);
    } catch (...) {
      return nullptr;
    }
  }

 private:
  static inline ORKMetaClass* _MetaClass = nullptr;
};
