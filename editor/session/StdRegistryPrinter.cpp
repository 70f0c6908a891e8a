/*
 * Prints the host dictionary as a text table. All cells are gathered as strings first, because the
 * width of a column is known only once its longest cell has been seen; a second pass then pads and
 * writes the lines.
 */
#include "StdRegistryPrinter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ORKDictionary.h"
#include "ORKMetaClass.h"
#include "StdMessages.h"

void StdRegistryPrinter::Print(std::ostream& out) {
  std::vector<std::vector<std::string>> lines = {
      {"#", StdMessages::Text("show.registryClass", "class"),
       StdMessages::Text("show.registryKind", "kind"),
       StdMessages::Text("show.registryLateType", "late type"),
       StdMessages::Text("show.registryInterface", "interface"),
       StdMessages::Text("show.registryCreation", "creation function"),
       StdMessages::Text("show.registryModule", "module")}};
  int n = 0;
  for (const ORKDictionaryEntry& e : ORKDictionary::Entries()) {
    lines.push_back(
        {std::to_string(++n), e.ClassMeta->GetName(), std::to_string(e.ClassMeta->GetKind()),
         e.ClassMeta->GetLateType(), e.InterfaceMeta->GetName(),
         e.CreateName.empty() ? StdMessages::Text("show.unnamed", "(unnamed)") : e.CreateName,
         e.ClassMeta->GetModule()});
  }
  // The header is one of the measured lines, so a column is at least as wide as its title.
  std::vector<std::size_t> widths(lines.front().size(), 0);
  for (const auto& l : lines)
    for (std::size_t i = 0; i < l.size(); ++i) widths[i] = std::max(widths[i], l[i].size());
  for (const auto& l : lines) {
    std::string text;
    for (std::size_t i = 0; i < l.size(); ++i) {
      text += l[i];
      // The last cell gets no padding. In a column 9 wide, a cell of 5 is followed by 4 + 2 = 6
      // spaces.
      if (i + 1 < l.size()) text += std::string(widths[i] - l[i].size() + 2, ' ');
    }
    out << text << '\n';
  }
  if (n == 0) out << StdMessages::Text("show.dictionaryEmpty", "(the dictionary is empty)") << '\n';
}
