#include "StdToolkitRefusal.h"

#include <regex>

#include "StdMessages.h"

namespace {
// The toolkit's word for a kind of control, in the user's language.
std::string Kind(const std::string& kind) {
  if (kind == "spinner") return StdMessages::Text("session.toolkitSpinner", "spinner");
  if (kind == "editor") return StdMessages::Text("session.toolkitEditor", "editor");
  if (kind == "combo") return StdMessages::Text("session.toolkitCombo", "combo");
  if (kind == "list") return StdMessages::Text("session.toolkitList", "list");
  if (kind == "dialog") return StdMessages::Text("session.toolkitDialog", "dialog");
  if (kind == "radio button") return StdMessages::Text("session.toolkitRadio", "radio button");
  if (kind == "push button") return StdMessages::Text("session.toolkitButton", "push button");
  return kind;
}

std::string State(const std::string& state) {
  return state == "hidden" ? StdMessages::Text("session.toolkitHidden", "hidden")
                           : StdMessages::Text("session.toolkitDisabled", "disabled");
}
}  // namespace

std::string StdToolkitRefusal::Why(const std::string& message) {
  std::string why = message;
  const std::size_t said = why.find(" refused: ");
  if (said != std::string::npos && why.find(' ') == said) why = why.substr(said + 10);
  for (std::size_t at = why.find("insensitive"); at != std::string::npos;
       at = why.find("insensitive", at))
    why.replace(at, 11, "disabled");
  static const std::regex control(
      R"re(^(spinner|editor|combo|list|dialog|radio button|push button) "(.*)" is (hidden|disabled)$)re");
  static const std::regex ancestor(
      R"re(^(spinner|editor|combo|list|dialog|radio button|push button) "(.*)" is (hidden|disabled) \(its ancestor "(.*)" is (?:hidden|disabled)\)$)re");
  static const std::regex noLine(
      R"re(^(combo|list) "(.*)" has no line (-?[0-9]+) \(it has ([0-9]+)\)$)re");
  static const std::regex okButton(R"re(^the OK button of dialog "(.*)" is disabled$)re");
  std::smatch m;
  if (std::regex_match(why, m, control))
    return StdMessages::Text("session.toolkitState", "/p1 \"/p2\" is /p3",
                             {Kind(m[1]), m[2], State(m[3])});
  if (std::regex_match(why, m, ancestor))
    return StdMessages::Text("session.toolkitAncestor",
                             "/p1 \"/p2\" is /p3 (its ancestor \"/p4\" is /p3)",
                             {Kind(m[1]), m[2], State(m[3]), m[4]});
  if (std::regex_match(why, m, noLine))
    return StdMessages::Text("session.toolkitNoLine", "/p1 \"/p2\" has no line /p3 (it has /p4)",
                             {Kind(m[1]), m[2], m[3], m[4]});
  if (std::regex_match(why, m, okButton))
    return StdMessages::Text("session.toolkitOkDisabled",
                             "the OK button of dialog \"/p1\" is disabled", {m[1]});
  if (why == "the action failed inside the toolkit")
    return StdMessages::Text("session.toolkitFailed", "the action failed inside the toolkit");
  return why;
}
