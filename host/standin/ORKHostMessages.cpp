#include "ORKHostMessages.h"

#include <iterator>

#include "ORKMsgCatalog.h"

namespace {
// In the order of ORKHostText.
constexpr ORKHostMessage kMessages[] = {
    {"action.control", "/p1 \"/p2\""},
    {"action.null", "no /p1 (null)"},
    {"action.hidden", "/p1 is hidden"},
    {"action.hiddenAncestor", "/p1 is hidden (its ancestor \"/p2\" is hidden)"},
    {"action.insensitive", "/p1 is insensitive"},
    {"action.insensitiveAncestor", "/p1 is insensitive (its ancestor \"/p2\" is insensitive)"},
    {"action.noNaN", "/p1 takes no NaN"},
    {"action.noInfinity", "/p1 takes no infinity"},
    {"action.unknownUnit", "/p1 knows no unit \"/p2\" of its magnitude/p3"},
    {"action.acceptedUnits", "; it takes /p1"},
    {"action.noSuchLine", "/p1 has no line /p2 (it has /p3)"},
    {"action.okInsensitive", "the OK button of /p1 is insensitive"},
    {"action.failed", "the action failed inside the toolkit"},
    {"kind.editor", "editor"},
    {"kind.spinner", "spinner"},
    {"kind.combo", "combo"},
    {"kind.radioButton", "radio button"},
    {"kind.pushButton", "push button"},
    {"kind.list", "list"},
    {"kind.dialog", "dialog"},
    {"resources.noFolder",
     "no resource folder: /p1 does not exist and /p2 is not set (it names the folder that holds "
     "catalogs/ and panels/)"},
    {"resources.missing", "missing resource file(s) /p1 in /p2"},
    {"resources.missingInOrder", "missing resource file(s) /p1 in /p2 (searched in this order)"},
    {"resources.noSuchFolder", "/p1 (no such folder)"},
};
static_assert(std::size(kMessages) == static_cast<std::size_t>(ORKHostText::Count),
              "one message for each ORKHostText");

// "/pN" replaced as the catalogs do (the whole digit run is the number), on the bytes: a name or
// a symbol a person typed is put in exactly as typed.
std::string Substitute(const std::string& text, std::initializer_list<std::string> parameters) {
  const auto count = parameters.size();
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::size_t j = i + 2;
    std::size_t n = 0;
    if (text.compare(i, 2, "/p") == 0)
      while (j < text.size() && text[j] >= '0' && text[j] <= '9' && n <= count)
        n = n * 10 + static_cast<std::size_t>(text[j++] - '0');
    const bool moreDigits = j < text.size() && text[j] >= '0' && text[j] <= '9';
    if (j == i + 2 || moreDigits || n < 1 || n > count) {
      out += text[i];
      continue;
    }
    out += *(parameters.begin() + (n - 1));
    i = j - 1;
  }
  return out;
}
}  // namespace

const ORKHostMessage& ORKHostMessages::Message(ORKHostText which) {
  return kMessages[static_cast<std::size_t>(which)];
}

std::string ORKHostMessages::Text(ORKHostText which,
                                  std::initializer_list<std::string> parameters) {
  const ORKHostMessage& message = Message(which);
  // Only the language's own catalog is asked: the neutral text is the code's, and the host's
  // catalog missing is no missing resource of the panel being shown.
  ORKUnicodeString translated;
  if (ORKMsgCatalog::LookupTranslation(Catalog, message.Key, translated))
    return Substitute(translated.ConvertToUTF8(), parameters);
  return Substitute(message.English, parameters);
}
