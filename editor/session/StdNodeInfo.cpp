/*
 * Writes a read-only description of one node as indented text. Print puts out the node's path and
 * then takes the first branch that fits: unit entry, root, Units node, and otherwise folder.
 * EntryText and Units read the symbols from the standard's values, and names, symbols and notes
 * pass through StdSafeText::Escape on their way to the stream.
 */
#include "StdNodeInfo.h"

#include <sstream>

#include "ORKStandard.h"
#include "ORKStandardObject.h"
#include "StdFitClasses.h"
#include "StdMessages.h"
#include "StdOpenStandard.h"
#include "StdSafeText.h"
#include "StdSectionNotes.h"
#include "StdTablePrinter.h"

namespace {
std::string EntryText(ORKStandard& standard, const ORKStandardObject& entry) {
  ORKUnicodeString text;
  // An unreadable value becomes a placeholder, so one such entry does not cut the list short.
  if (FAILED(standard.Values()->GetStringValue(entry.Path(), 1, text)))
    return StdMessages::Text("show.unreadable", "(unreadable)");
  return StdSafeText::Escape(text.ConvertToUTF8());
}

void Units(std::ostream& out, ORKStandard& standard, ORKStandardObject& units,
           const std::string& pad) {
  ORKListValORKIStandardObject_var children;
  // The callers have already printed the heading, so a failure here leaves it with no entries
  // below it.
  if (FAILED(units.GetChildren(children))) return;
  for (ORKIStandardObject_var& c : children)
    if (auto* e = dynamic_cast<ORKStandardObject*>(c.Get()))
      out << pad << StdSafeText::Escape(e->DisplayName().ConvertToUTF8()) << ": "
          << EntryText(standard, *e) << '\n';
}
}  // namespace

bool StdNodeInfo::Shows(const std::string& lateType) {
  // Print does not look at the late type but tells nodes apart by kind, identity and path. A type
  // added here gets the folder text unless Print has a branch that fits it.
  return lateType == "ORKStd_Standard" || lateType == "ORKStd_Units" ||
         lateType == "ORKStd_UnitEntry" || lateType == "ORKStd_Folder";
}

void StdNodeInfo::Print(std::ostream& out, const StdOpenStandard& open,
                        const ORKStandardObject& node) {
  ORKStandard& standard = open.Standard();
  std::string path = node.Path().ConvertToUTF8();
  out << StdSafeText::Escape(path) << "  "
      << StdMessages::Text("show.infoReadOnly", "(read-only: nothing here is edited)") << '\n';
  if (node.GetKind() == ORKStandardObject::Kind::Entry) {
    out << "  " << StdSafeText::Escape(node.DisplayName().ConvertToUTF8()) << ": "
        << EntryText(standard, node) << '\n';
    return;
  }
  // The root is recognised by its address, so the node passed in must be the standard's own object
  // and not a copy.
  if (&node == standard.Root()) {
    out << "  "
        << (open.Document().ReadOnly
                ? StdMessages::Text("show.standardReleased",
                                    "Standard: /p1 (released: it may not be edited)",
                                    {StdSafeText::Escape(open.Document().Name)})
                : StdMessages::Text("show.standard", "Standard: /p1",
                                    {StdSafeText::Escape(open.Document().Name)}))
        << '\n';
    if (ORKStandardObject* units = standard.FindNode(path + "/Units")) {
      out << "  " << StdMessages::Text("show.units", "Units:") << '\n';
      Units(out, standard, *units, "    ");
    }
    if (!open.Document().Notes.empty())
      out << "  " << StdMessages::Text("show.notes", "Notes and sources:") << '\n';
    for (const std::string& n : open.Document().Notes)
      out << "    - " << StdSafeText::Escape(n) << '\n';
    return;
  }
  // The size test keeps the subtraction from wrapping around on short paths. The slash is part of
  // the comparison, so "/A/Units" matches and "/A/MyUnits" does not.
  if (path.size() >= 6 && path.compare(path.size() - 6, 6, "/Units") == 0) {
    out << "  " << StdMessages::Text("show.units", "Units:") << '\n';
    Units(out, standard, const_cast<ORKStandardObject&>(node), "    ");
    return;
  }
  out << "  "
      << StdMessages::Text("show.folder",
                           "a folder: select one of its nodes (stdedit tree lists them)")
      << '\n';
  auto& folder = const_cast<ORKStandardObject&>(node);
  if (!StdFitClasses::Of(folder).empty()) {
    // Its fit classes side by side, as stdedit table prints them.
    std::ostringstream table;
    // Printed into a string first, so that each line can be indented by four spaces below.
    StdTablePrinter::Print(table, standard, path, StdTablePrinter::Format::Text);
    out << "  " << StdMessages::Text("show.fitClasses", "Fit classes, a hole diameter each:")
        << '\n';
    std::istringstream lines(table.str());
    for (std::string line; std::getline(lines, line);) out << "    " << line << '\n';
  }
  const std::vector<std::string> sources = StdSectionNotes::For(open.Document(), path);
  if (!sources.empty())
    out << "  " << StdMessages::Text("show.notes", "Notes and sources:") << '\n';
  for (const std::string& n : sources) out << "    - " << StdSafeText::Escape(n) << '\n';
}
