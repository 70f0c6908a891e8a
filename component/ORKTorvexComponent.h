#pragma once
// The meta-class side of every class the module registers: one accessor per class, filled on
// first use, through which registration, GetMetaObject, IsA, IsAKindOf and the creation exports
// all go (whichever runs first creates the meta-class).
//
// A registered component (a panel) writes in its class body
//     ORK_TORVEX_DECLARE_COMPONENT(ORKPrtSimpleHoleValuePanelFormat)
// and in its source
//     ORK_TORVEX_IMPLEMENT_COMPONENT(ORKPrtSimpleHoleValuePanelFormat)
#include <cstddef>

#include "ORKBaseUnknown.h"
#include "ORKMetaClass.h"
#include "ORKTypes.h"

// The module every meta-class of ours names.
inline constexpr const char* ORKTorvexModuleName = "TorvexUI";

// Fills slot on first use; a failed creation leaves it null so that a later call tries again.
inline ORKMetaClass* ORKTorvexRetrieveMeta(ORKMetaClass*& slot, const char* name, int kind,
                                           ORKMetaClass* base, const char* lateType,
                                           std::size_t instanceSize) {
  if (!slot)
    slot = fct_RetrieveMetaObject(name, kind, base, lateType, ORKTorvexModuleName, instanceSize);
  return slot;
}

#define ORK_TORVEX_DECLARE_COMPONENT(Class)            \
 public:                                               \
  static ORKMetaClass* MetaObject();                   \
  ORKMetaClass* GetMetaObject() const override;        \
  const char* IsA() const override;                    \
  int IsAKindOf(const char* className) const override; \
                                                       \
 private:                                              \
  static ORKMetaClass* _MetaClass;                     \
                                                       \
 public:

// A component class: kind 1, based on ORKBaseUnknown, no late type of its own.
#define ORK_TORVEX_IMPLEMENT_COMPONENT(Class)                                             \
  ORKMetaClass* Class::_MetaClass = nullptr;                                              \
  ORKMetaClass* Class::MetaObject() {                                                     \
    return ORKTorvexRetrieveMeta(_MetaClass, #Class, ORKTypeOfClass_Implementation,       \
                                 ORKBaseUnknown::MetaObject(), "ORKNull", sizeof(Class)); \
  }                                                                                       \
  ORKMetaClass* Class::GetMetaObject() const { return MetaObject(); }                     \
  const char* Class::IsA() const {                                                        \
    const ORKMetaClass* meta = MetaObject();                                              \
    return meta ? meta->GetName() : #Class;                                               \
  }                                                                                       \
  int Class::IsAKindOf(const char* className) const {                                     \
    const ORKMetaClass* meta = MetaObject();                                              \
    return meta ? meta->IsAKindOf(className) : 0;                                         \
  }
