#include "StdLateTypes.h"

using K = StdNode::Kind;

const std::vector<StdLateType>& StdLateTypes::All() {
  static const std::vector<StdLateType> all = {
      {"ORKStd_Standard", K::Plain, nullptr, nullptr},
      {"ORKStd_Folder", K::Plain, nullptr, nullptr},
      {"ORKStd_Units", K::Plain, nullptr, nullptr},
      {"ORKStd_UnitEntry", K::Entry, nullptr, nullptr},
      {"ORKStd_SimpleHoleFormat", K::Section, "ORKStd_SimpleHoleValueFormat", "SimpleHoleValues"},
      {"ORKStd_TaperedHoleFormat", K::Section, "ORKStd_TaperedHoleValueFormat",
       "TaperedHoleValues"},
      {"ORKStd_CounterBoredHoleFormat", K::Section, "ORKStd_CounterBoredHoleValueFormat",
       "CounterBoredHoleValues"},
      {"ORKStd_CounterSunkHoleFormat", K::Section, "ORKStd_CounterSunkHoleValueFormat",
       "CounterSunkHoleValues"},
      {"ORKStd_CounterDrilledHoleFormat", K::Section, "ORKStd_CounterDrilledHoleValueFormat",
       "CounterDrilledHoleValues"},
      {"ORKStd_Shell", K::Surface, nullptr, nullptr},
      {"ORKStd_Thick", K::Surface, nullptr, nullptr},
      {"ORKStd_ThickSurface", K::Surface, nullptr, nullptr},
  };
  return all;
}

const StdLateType* StdLateTypes::Find(const std::string& name) {
  for (const StdLateType& t : All())
    if (name == t.Name) return &t;
  return nullptr;
}

const StdLateType* StdLateTypes::FindByRowLateType(const std::string& rowLateType) {
  for (const StdLateType& t : All())
    if (t.RowLateType && rowLateType == t.RowLateType) return &t;
  return nullptr;
}

std::string StdLateTypes::NamesOf(StdNode::Kind kind) {
  std::string names;
  for (const StdLateType& t : All()) {
    if (t.NodeKind != kind) continue;
    if (!names.empty()) names += ", ";
    names += t.Name;
  }
  return names;
}

const char* StdLateTypes::KindName(StdNode::Kind kind) {
  switch (kind) {
    case K::Plain:
      return "a node with children";
    case K::Entry:
      return "an entry";
    case K::Section:
      return "a section";
    case K::Surface:
      return "a surface node";
  }
  return "a node";
}
