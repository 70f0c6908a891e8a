/*
 * Prints the standard's object tree, one line per node, with its name, late type and editor
 * factory in aligned columns. Walk gathers the lines with parents before their children, and Print
 * writes them only afterwards, as the column widths depend on all of them.
 */
#include "StdTreePrinter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ORKDictionary.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKMetaClass.h"
#include "ORKStandard.h"
#include "StdSafeText.h"

namespace {
struct Line {
  std::string Name, LateType, Editor;
};

void Walk(ORKStandard& standard, ORKStandardObject& node, int depth, std::vector<Line>& lines) {
  ORKString lateType;
  node.GetLateType(lateType);
  // The indent of two spaces per level is part of the name, so it counts towards the column's
  // width.
  std::string name = std::string(static_cast<std::size_t>(depth) * 2, ' ');
  if (node.GetKind() == ORKStandardObject::Kind::Row) {
    std::string rowName = node.DisplayName().ConvertToUTF8();
    name += "#" + std::to_string(node.Row()) + " " +
            (rowName.empty() ? "(no name)" : StdSafeText::Quote(rowName, std::string::npos));
  } else {
    name += StdSafeText::Escape(node.DisplayName().ConvertToUTF8());
  }
  // An entry also shows its value; when that can't be read, the line simply goes without it.
  if (node.GetKind() == ORKStandardObject::Kind::Entry) {
    ORKUnicodeString text;
    if (SUCCEEDED(standard.Values()->GetStringValue(node.Path(), 1, text)))
      name += " = " + StdSafeText::Escape(text.ConvertToUTF8());
  }
  ORKMetaClass* factory = ORKDictionary::FindFactoryClass(lateType.CastToCharPtr(),
                                                          ORKIStandardUserEditorFactory::ClassId());
  lines.push_back({name, lateType.Str(), factory ? factory->GetName() : "(no editor)"});
  ORKListValORKIStandardObject_var children;
  // The node's own line is already stored, so a failure here leaves out only what lies below it.
  if (FAILED(node.GetChildren(children))) return;
  for (ORKIStandardObject_var& child : children)
    if (auto* c = dynamic_cast<ORKStandardObject*>(child.Get()))
      Walk(standard, *c, depth + 1, lines);
}
}  // namespace

void StdTreePrinter::Print(std::ostream& out, ORKStandard& standard) {
  std::vector<Line> lines;
  Walk(standard, *standard.Root(), 0, lines);
  std::size_t name = 0, late = 0;
  for (const Line& l : lines) {
    name = std::max(name, l.Name.size());
    late = std::max(late, l.LateType.size());
  }
  // The added 2 keeps a gap after the longest name too: with a longest name of 10, a name of 4 is
  // followed by 8 spaces.
  for (const Line& l : lines)
    out << l.Name << std::string(name - l.Name.size() + 2, ' ') << l.LateType
        << std::string(late - l.LateType.size() + 2, ' ') << l.Editor << '\n';
}
