/*
 * Resolves a late type to its editor factory in steps that each need the result of the one before.
 */
#include "EditorFactoryLookup.h"

#include "ORKDictionary.h"
#include "ORKMetaClass.h"

ORKVar<ORKIStandardUserEditorFactory> EditorFactoryLookup::Find(const std::string& lateType) {
  ORKMetaClass* cls =
      ORKDictionary::FindFactoryClass(lateType.c_str(), IID_ORKIStandardUserEditorFactory);
  if (!cls) return nullptr;
  ORKCreationFunction create =
      ORKDictionary::FindCreationFunction(cls, IID_ORKIStandardUserEditorFactory);
  if (!create) return nullptr;
  // Adopt takes over the reference create returned, without adding one.
  auto made = ORKBaseUnknown_var::Adopt(create(nullptr, nullptr));
  return ORKVar<ORKIStandardUserEditorFactory>(made);
}
