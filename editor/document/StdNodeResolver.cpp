/*
 * Turns typed text into a node by trying three readings in order: a row number after the last "#",
 * a node's path, then a section's path followed by a row's name. Each reading takes the text as
 * typed first and then with the root's path in front. A number outside the section found ends the
 * search with an error, and when no reading fits, the tree's names are gathered for a hint.
 */
#include "StdNodeResolver.h"

#include <vector>

#include "ORKStandard.h"
#include "StdDidYouMean.h"
#include "StdEditError.h"
#include "StdMessages.h"
#include "StdSafeText.h"

namespace {
std::vector<std::string> Candidates(ORKStandard& standard, const std::string& text) {
  std::string root = standard.Root()->Path().ConvertToUTF8();
  std::vector<std::string> c{text};
  // With a root "Std", "Units" gives "Units" and then "Std/Units", while "Std/Units" stays the
  // only candidate.
  if (text != root && text.rfind(root + "/", 0) != 0) c.push_back(root + "/" + text);
  return c;
}

bool AllDigits(const std::string& s) {
  // Nine digits at most keep the number within a 32-bit int, so the std::stoi in Resolve cannot
  // overflow.
  if (s.empty() || s.size() > 9) return false;
  for (char ch : s)
    if (ch < '0' || ch > '9') return false;
  return true;
}

// Every node's path under the root and every row as SECTION/NAME, for a "did you mean".
void Names(ORKStandardObject& node, std::size_t rootLength, std::vector<std::string>& out) {
  std::string path = node.Path().ConvertToUTF8();
  // The extra 1 skips the slash after the root: with a root length of 3, "Std/Units" becomes
  // "Units". The root itself has nothing to cut and keeps its path.
  std::string local = path.size() > rootLength ? path.substr(rootLength + 1) : path;
  out.push_back(local);
  if (node.GetKind() == ORKStandardObject::Kind::Section) {
    ORKStandardValue& table = *node.Standard()->Values();
    for (int r = 1; r <= table.RowCount(node.Section()); ++r)
      out.push_back(local + "/" + table.RowName(node.Section(), r).ConvertToUTF8());
    return;
  }
  ORKListValORKIStandardObject_var children;
  if (FAILED(node.GetChildren(children))) return;
  for (ORKIStandardObject_var& c : children)
    if (auto* child = dynamic_cast<ORKStandardObject*>(c.Get())) Names(*child, rootLength, out);
}

ORKStandardObject* Section(ORKStandard& standard, const std::string& path) {
  ORKStandardObject* node = standard.FindNode(path);
  return node && node->GetKind() == ORKStandardObject::Kind::Section ? node : nullptr;
}
}  // namespace

std::string StdNodeResolver::AddressOf(const ORKStandardObject& node) {
  if (node.GetKind() != ORKStandardObject::Kind::Row) return node.Path().ConvertToUTF8();
  ORKStandard* standard = node.Standard();
  std::string section =
      standard ? standard->Values()->SectionName(node.Section()).ConvertToUTF8() : std::string();
  return section + "#" + std::to_string(node.Row());
}

StdNodeRef StdNodeResolver::Resolve(ORKStandard& standard, const std::string& text) {
  std::size_t hash = text.rfind('#');
  // A "#" followed by anything but digits falls through to the path and name lookups, so a name
  // that holds "#" can still be found.
  if (hash != std::string::npos && AllDigits(text.substr(hash + 1))) {
    int row = std::stoi(text.substr(hash + 1));
    for (const std::string& path : Candidates(standard, text.substr(0, hash))) {
      ORKStandardObject* section = Section(standard, path);
      if (!section) continue;
      int rows = standard.Values()->RowCount(section->Section());
      ORKStandardObject* node = nullptr;
      if (row < 1 || row > rows || FAILED(standard.GetRowNode(path, row, node)) || !node)
        throw StdEditError(StdEditError::BadInput,
                           StdMessages::Text("node.noRow", "no row /p1 in /p2 (it has /p3)",
                                             {std::to_string(row), path, std::to_string(rows)}));
      return {node, path + "#" + std::to_string(row)};
    }
  }
  std::vector<std::string> candidates = Candidates(standard, text);
  for (const std::string& path : candidates)
    if (ORKStandardObject* node = standard.FindNode(path)) return {node, path};
  // A row by name: both the section's path and the name may hold "/", so try every split.
  for (const std::string& path : candidates) {
    // "A/B/C" is tried as row "B/C" of section "A", then as row "C" of "A/B"; the first split that
    // yields a row wins.
    for (std::size_t slash = path.find('/'); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
      std::string sectionPath = path.substr(0, slash);
      ORKStandardObject* section = Section(standard, sectionPath);
      if (!section) continue;
      int row = standard.Values()->FindRowByName(section->Section(), path.substr(slash + 1));
      ORKStandardObject* node = nullptr;
      if (row > 0 && SUCCEEDED(standard.GetRowNode(sectionPath, row, node)) && node)
        return {node, sectionPath + "#" + std::to_string(row)};
    }
  }
  std::vector<std::string> names;
  Names(*standard.Root(), standard.Root()->Path().ConvertToUTF8().size(), names);
  throw StdEditError(
      StdEditError::BadInput,
      StdMessages::Text("node.none", "no node /p1 in the standard/p2 (stdedit tree lists them)",
                        {StdSafeText::Quote(text), StdDidYouMean::Hint(text, names)}));
}
