#pragma once
// The object-model dictionary: which class implements which interface, and the function that
// creates that implementation (a factory or an adapter). Lines are kept in registration order.
#include <string>
#include <vector>

#include "ORKTypes.h"

class ORKBaseUnknown;
class ORKMetaClass;

using IUnknown = ORKBaseUnknown;
using ORKCreationFunction = IUnknown* (*)(ORKBaseUnknown* first, ORKBaseUnknown* second);

struct ORKDictionaryEntry {
  ORKMetaClass* ClassMeta;
  ORKMetaClass* InterfaceMeta;
  ORKCreationFunction Create;
  std::string CreateName;  // the creation function's exported symbol, when the loader knows it
};

class ORKDictionary {
 public:
  static const std::vector<ORKDictionaryEntry>& Entries();

  // The factory class (kind 4) registered for a late type and an interface; null when none.
  static ORKMetaClass* FindFactoryClass(const char* lateType, const IID& itf);
  // The creation function for a class and an interface, walking the class's bases; null when none.
  static ORKCreationFunction FindCreationFunction(const ORKMetaClass* cls, const IID& itf);

  // Used by ORKFillDictionary.
  static void Add(ORKMetaClass* cls, ORKMetaClass* itf, ORKCreationFunction create);
};

// Enters one line into the dictionary when constructed (a module holds one static per line).
class ORKFillDictionary {
 public:
  ORKFillDictionary(ORKMetaClass* cls, ORKMetaClass* itf, ORKCreationFunction create,
                    void* reserved, int flag);
};

// Creates a factory through its construction function and returns it unchanged.
IUnknown* ToCreateBOA(ORKBaseUnknown* first, ORKBaseUnknown* second, ORKMetaClass* cls,
                      const IID& itf, ORKBaseUnknown* (*construct)());
