/*
 * Searches a standard's tree for rows by part of their name and prints the hits as an aligned
 * list. Find resolves the starting node, lowers the search text once and hands both to Walk, which
 * descends depth first through plain nodes and tests the row names of each section it meets. Print
 * works from the collected rows alone and needs the search text only for its closing line.
 */
#include "StdRowFinder.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "ORKStandard.h"
#include "StdLateTypes.h"
#include "StdMessages.h"
#include "StdNodeResolver.h"
#include "StdSafeText.h"
#include "StdSectionColumns.h"

namespace {
void Walk(ORKStandard& standard, ORKStandardObject& node, const std::string& lower,
          std::vector<StdFoundRow>& found) {
  // A section ends the descent: its rows are read from the values by number, from 1, and not
  // visited as child nodes.
  if (node.GetKind() == ORKStandardObject::Kind::Section) {
    ORKStandardValue& values = *standard.Values();
    const int section = node.Section();
    const std::string path = node.Path().ConvertToUTF8();
    for (int r = 1; r <= values.RowCount(section); ++r) {
      const std::string name = values.RowName(section, r).ConvertToUTF8();
      if (!StdRowFinder::Matches(name, lower)) continue;
      StdFoundRow row;
      row.Path.append(path).append("/").append(name);
      row.Address.append(path).append("#").append(std::to_string(r));
      ORKStandardObject* rowNode = nullptr;
      ORKString lateType;
      // A row whose node cannot be had is still listed, only without a late type read from it.
      if (SUCCEEDED(standard.GetRowNode(section, r, rowNode)) && rowNode)
        rowNode->GetLateType(lateType);
      row.LateType = lateType.Str();
      found.push_back(std::move(row));
    }
    return;
  }
  // Other kinds of node hold nothing to search, and a node whose children cannot be read is passed
  // over without an error.
  if (node.GetKind() != ORKStandardObject::Kind::Plain) return;
  ORKListValORKIStandardObject_var children;
  if (FAILED(node.GetChildren(children))) return;
  for (ORKIStandardObject_var& child : children)
    if (auto* c = dynamic_cast<ORKStandardObject*>(child.Get())) Walk(standard, *c, lower, found);
}
}  // namespace

std::string StdRowFinder::Lower(const std::string& text) {
  std::string lower = text;
  // The parameter is unsigned char because std::tolower is undefined for the negative values a
  // plain char may give for bytes above 127.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool StdRowFinder::Matches(const std::string& name, const std::string& lowerText) {
  // The second argument must already be in lower case, or its capitals can match nothing. An empty
  // text matches every name.
  return Lower(name).find(lowerText) != std::string::npos;
}

std::vector<StdFoundRow> StdRowFinder::Find(ORKStandard& standard, const std::string& text,
                                            const std::string& within) {
  ORKStandardObject* from =
      within.empty() ? standard.Root() : StdNodeResolver::Resolve(standard, within).Node;
  std::vector<StdFoundRow> found;
  if (from) Walk(standard, *from, Lower(text), found);
  return found;
}

void StdRowFinder::Print(std::ostream& out, const std::vector<StdFoundRow>& rows,
                         const std::string& text, bool verbose) {
  // Aligned as shown: a name's escapes take room on the line.
  std::vector<std::pair<std::string, std::string>> shown;
  shown.reserve(rows.size());
  std::size_t path = 0, address = 0;
  for (const StdFoundRow& r : rows) {
    shown.emplace_back(StdSafeText::Escape(r.Path), StdSafeText::Escape(r.Address));
    path = std::max(path, shown.back().first.size());
    address = std::max(address, shown.back().second.size());
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [p, a] = shown[i];
    // Null when the late type is not in the table; the late type itself is then printed even
    // without verbose.
    const StdLateType* section = StdLateTypes::FindByRowLateType(rows[i].LateType);
    out << p << std::string(path - p.size() + 2, ' ') << a
        << std::string(address - a.size() + 2, ' ')
        << (verbose || !section ? rows[i].LateType : StdSectionColumns::KindWords(section->Name))
        << '\n';
  }
  out << (rows.empty() ? StdMessages::Text("show.foundNone", "no row named with /p1",
                                           {StdSafeText::Quote(text)})
                       : StdMessages::Text("show.found", "/p1 row(s) named with /p2",
                                           {std::to_string(rows.size()), StdSafeText::Quote(text)}))
      << "\n";
}
