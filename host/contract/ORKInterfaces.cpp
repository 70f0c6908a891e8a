// Identities of the host's interfaces.
#include "ORKILvxMagnitude.h"
#include "ORKILvxParm.h"
#include "ORKILvxUnit.h"
#include "ORKILvxValue.h"
#include "ORKINavigateObject.h"
#include "ORKIRedrawEvent.h"
#include "ORKIStandard.h"
#include "ORKIStandardObject.h"
#include "ORKIStandardUIObject.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKIStandardUserFrame.h"
#include "ORKIStandardValue.h"

// Gives each host interface its identity: every macro use defines the IID constant that the inline
// ClassId returns, and a MetaObject whose first call registers the interface by name through
// ORKMetaClass::HostInterface, with ORKBaseUnknown's meta-class as its base. Later calls return
// the pointer kept in a function-local static. The headers above must come first: their extern
// declarations give these const objects external linkage, without which other source files could
// not link to them. The meta-class keeps the constant's address, not a copy, so the constant must
// have static storage. Each identifier must stay distinct and unchanged, since it is what tells
// one interface from another.
ORK_IMPLEMENT_INTERFACE(ORKIStandardUserFrame, ORKBaseUnknown,
                        {0x5a1f0001, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 1}})
ORK_IMPLEMENT_INTERFACE(ORKIStandardUserEditorFactory, ORKBaseUnknown,
                        {0x5a1f0002, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 2}})
ORK_IMPLEMENT_INTERFACE(ORKIStandardUIObject, ORKBaseUnknown,
                        {0x5a1f0003, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 3}})
ORK_IMPLEMENT_INTERFACE(ORKIStandardObject, ORKBaseUnknown,
                        {0x5a1f0004, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 4}})
ORK_IMPLEMENT_INTERFACE(ORKIStandard, ORKBaseUnknown,
                        {0x5a1f0005, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 5}})
ORK_IMPLEMENT_INTERFACE(ORKIStandardValue, ORKBaseUnknown,
                        {0x5a1f0006, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 6}})
ORK_IMPLEMENT_INTERFACE(ORKINavigateObject, ORKBaseUnknown,
                        {0x5a1f0007, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 7}})
ORK_IMPLEMENT_INTERFACE(ORKIRedrawEvent, ORKBaseUnknown,
                        {0x5a1f0008, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 8}})
ORK_IMPLEMENT_INTERFACE(ORKILvxParm, ORKBaseUnknown,
                        {0x5a1f0009, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 9}})
ORK_IMPLEMENT_INTERFACE(ORKILvxValue, ORKBaseUnknown,
                        {0x5a1f000a, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 10}})
ORK_IMPLEMENT_INTERFACE(ORKILvxMagnitude, ORKBaseUnknown,
                        {0x5a1f000b, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 11}})
ORK_IMPLEMENT_INTERFACE(ORKILvxUnit, ORKBaseUnknown,
                        {0x5a1f000c, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 12}})
