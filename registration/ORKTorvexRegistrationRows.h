#pragma once
// The two kinds of row of the registration table. Each row, written once in
// ORKTorvexRegistrationTable.cpp, declares what the row needs and enters its dictionary line as
// static initialisation, so the lines are made in the order the rows are written.
//
//   ORK_TORVEX_FACTORY_ROW(Class, "LateType", FrameClass, "DialogName")
//       an editor factory (kind 4): the class Class, registered against LateType for
//       ORKIStandardUserEditorFactory, whose CreateEditor builds FrameClass with DialogName and
//       calls its Build; and the export CreateBOAORKIStandardUserEditorFactory<Class>.
//   ORK_TORVEX_PANEL_ROW(PanelClass)
//       a panel (kind 1, late type "ORKNull") registered for ORKIStandardUserFrame through its
//       adapter; and the export CreateTIEORKIStandardUserFrame<PanelClass>. The panel class itself
//       declares its meta-class with ORK_TORVEX_DECLARE_COMPONENT.
#include "ORKDictionary.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKIStandardUserFrame.h"
#include "ORKTorvexEditorFactory.h"
#include "ORKTorvexExport.h"
#include "ORKTorvexGuard.h"
#include "ORKTorvexUserFrameTie.h"

// One dictionary line: the interface's meta-class first, then the class's (made on first use).
// A meta-class that cannot be made registers nothing; nothing escapes into static initialisation.
inline ORKFillDictionary ORKTorvexRegisterLine(ORKMetaClass* (*interfaceMeta)(),
                                               ORKMetaClass* (*classMeta)(),
                                               ORKCreationFunction create) {
  ORKMetaClass* itf = nullptr;
  ORKMetaClass* const cls = ORKTorvexGuard(static_cast<ORKMetaClass*>(nullptr), [&] {
    itf = interfaceMeta();
    return classMeta();
  });
  return ORKFillDictionary(cls, itf, create, nullptr, 1);
}

#define ORK_TORVEX_FACTORY_ROW(Class, LateType, Frame, DialogName)                          \
  class Class final : public ORKTorvexEditorFactory<Class, Frame> {                         \
   public:                                                                                  \
    static constexpr const char* kClassName = #Class;                                       \
    static constexpr const char* kLateType = LateType;                                      \
    static constexpr const char* kDialogName = DialogName;                                  \
  };                                                                                        \
  ORK_TORVEX_EXPORT IUnknown* CreateBOAORKIStandardUserEditorFactory##Class(                \
      ORKBaseUnknown* first, ORKBaseUnknown* second) {                                      \
    return Class::CreateBOA(first, second);                                                 \
  }                                                                                         \
  static const ORKFillDictionary ORKTorvexLine_##Class =                                    \
      ORKTorvexRegisterLine(&ORKIStandardUserEditorFactory::MetaObject, &Class::MetaObject, \
                            &CreateBOAORKIStandardUserEditorFactory##Class);

#define ORK_TORVEX_PANEL_ROW(Panel)                                                          \
  using TIEORKIStandardUserFrame##Panel = ORKTorvexUserFrameTie<Panel>;                      \
  ORK_TORVEX_EXPORT IUnknown* CreateTIEORKIStandardUserFrame##Panel(ORKBaseUnknown* panel,   \
                                                                    ORKBaseUnknown* other) { \
    return TIEORKIStandardUserFrame##Panel::Create(panel, other);                            \
  }                                                                                          \
  static const ORKFillDictionary ORKTorvexLine_##Panel =                                     \
      ORKTorvexRegisterLine(&ORKIStandardUserFrame::MetaObject, &Panel::MetaObject,          \
                            &CreateTIEORKIStandardUserFrame##Panel);
