#pragma once
// Declares the identity of a host interface: its IID and its meta-class (kind 3).
//   header:  class ORKIThing : public ORKBaseUnknown { ORK_DECLARE_INTERFACE(ORKIThing) ... };
//   source:  ORK_IMPLEMENT_INTERFACE(ORKIThing, ORKBaseUnknown, {0x..., 0x.., 0x.., {..}})
// The meta-class lives in the host library, so every module sees the same one. The header declares
// the IID (extern const IID IID_ORKIThing;) before the class, so ClassId is inline: every query a
// walk makes of a row asks for it.
#include "ORKMetaClass.h"
#include "ORKTypes.h"

#define ORK_DECLARE_INTERFACE(Name)                  \
 public:                                             \
  static const IID& ClassId() { return IID_##Name; } \
  static ORKMetaClass* MetaObject();                 \
  ORKMetaClass* GetMetaObject() const override { return MetaObject(); }

#define ORK_IMPLEMENT_INTERFACE(Name, Base, ...)                             \
  const IID IID_##Name = __VA_ARGS__;                                        \
  ORKMetaClass* Name::MetaObject() {                                         \
    static ORKMetaClass* meta =                                              \
        ORKMetaClass::HostInterface(&IID_##Name, #Name, Base::MetaObject()); \
    return meta;                                                             \
  }
