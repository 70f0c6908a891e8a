/*
 * Finds the words for a dimension label. The catalog's text comes first, flattened to one line;
 * when the lookup fails or nothing is left of the text, a fixed English table answers. A key
 * outside that table comes back unchanged, so a label is empty only for an empty key.
 */
#include "StdIconLabels.h"

#include <map>

#include "ORKMsgCatalog.h"
#include "StdIconName.h"

namespace {
// Breaks and tabs become spaces before the trimming, so the trimming catches them too: "Depth :\n"
// turns into "Depth : " and then "Depth". Runs of spaces inside the text stay.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  while (!text.empty() && (text.back() == ' ' || text.back() == ':')) text.pop_back();
  std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}
}  // namespace

std::string StdIconLabels::DefaultTitle(const std::string& key) {
  static const std::map<std::string, std::string> titles{
      {"DiamLabel", "Diameter"},
      {"DepthLabel", "Depth"},
      {"BAngleLabel", "Bottom angle"},
      {"ThDiamLabel", "Thread diameter"},
      {"PitchLabel", "Pitch"},
      {"ThDepthLabel", "Thread depth"},
      {"TAngleLabel", "Taper angle"},
      {"CBDiamLabel", "Counterbore diameter"},
      {"CBDepthLabel", "Counterbore depth"},
      {"CSDiamLabel", "Countersink diameter"},
      {"CSDepthLabel", "Countersink depth"},
      {"CSAngleLabel", "Countersink angle"},
      {"CDDiamLabel", "Counterdrill diameter"},
      {"CDDepthLabel", "Counterdrill depth"},
      {"CDAngleLabel", "Counterdrill angle"},
      {"CDSDiamLabel", "Countersunk diameter"},
  };
  auto it = titles.find(key);
  return it == titles.end() ? key : it->second;
}

std::string StdIconLabels::Title(int kind, const std::string& key) {
  ORKUnicodeString text;
  if (ORKMsgCatalog::Lookup(ORKString(StdIconName::CatalogOf(kind)), ORKString(key), text)) {
    std::string title = OneLine(text.ConvertToUTF8());
    if (!title.empty()) return title;
  }
  return DefaultTitle(key);
}
