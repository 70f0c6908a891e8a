/*
 * Reads a folder as a set of classes or as nothing at all: apart from Units, one child that does
 * not fit makes the whole answer empty. Of goes through the children once, has OnlySection find
 * the section in each, and compares that section's late type with the previous one's.
 */
#include "StdFitClasses.h"

#include "ORKStandardObject.h"

namespace {
std::vector<ORKStandardObject*> Children(ORKStandardObject& node) {
  ORKListValORKIStandardObject_var list;
  std::vector<ORKStandardObject*> out;
  // A failed read looks the same as a node without children.
  if (FAILED(node.GetChildren(list))) return out;
  for (ORKIStandardObject_var& c : list)
    if (auto* o = dynamic_cast<ORKStandardObject*>(c.Get())) out.push_back(o);
  return out;
}

std::string LateType(ORKStandardObject& node) {
  ORKString late;
  return FAILED(node.GetLateType(late)) ? std::string() : std::string(late.Str());
}

bool IsUnits(ORKStandardObject& node) { return node.DisplayName().ConvertToUTF8() == "Units"; }

// The one hole section of a class folder; null when it holds none, several, or anything but
// its Units beside it.
ORKStandardObject* OnlySection(ORKStandardObject& folder) {
  ORKStandardObject* section = nullptr;
  for (ORKStandardObject* c : Children(folder)) {
    if (IsUnits(*c)) continue;
    // A second section ends the search just as a child of another kind does.
    if (c->GetKind() != ORKStandardObject::Kind::Section || section) return nullptr;
    section = c;
  }
  return section;
}
}  // namespace

std::vector<StdFitClass> StdFitClasses::Of(ORKStandardObject& folder) {
  std::vector<StdFitClass> classes;
  if (folder.GetKind() != ORKStandardObject::Kind::Plain) return classes;
  std::string kind;
  for (ORKStandardObject* c : Children(folder)) {
    if (IsUnits(*c)) continue;
    ORKStandardObject* section =
        c->GetKind() == ORKStandardObject::Kind::Plain ? OnlySection(*c) : nullptr;
    // At the first class kind is still empty, so there is nothing to compare with.
    if (!section || (!kind.empty() && LateType(*section) != kind)) return {};
    kind = LateType(*section);
    classes.push_back(
        {c->DisplayName().ConvertToUTF8(), section->Section(), section->Path().ConvertToUTF8()});
  }
  if (classes.size() < 2) classes.clear();
  return classes;
}
