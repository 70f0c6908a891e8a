/*
 * Turns the words and header maps given to an import into StdImportOptions, throwing StdEditError
 * for what it can't read. AddMap and AddMapFile append to the same Map, and StdImportHeader lets
 * the last pair for a header win, so the order of these calls decides between conflicting maps.
 * Pairs read before a bad one stay in the options when the error is thrown.
 */
#include "StdImportOptions.h"

#include "StdEditError.h"
#include "StdMessages.h"
#include "StdSafeText.h"

namespace {
std::string Trim(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
}  // namespace

StdImportOptions::Mode StdImportOptions::ModeOf(const std::string& word) {
  if (word == "merge") return Mode::Merge;
  if (word == "replace") return Mode::Replace;
  if (word == "append") return Mode::Append;
  throw StdEditError(
      StdEditError::BadInput,
      StdMessages::Text("import.badMode", "--mode /p1: the modes are merge, replace and append",
                        {StdSafeText::Quote(word)}));
}

StdImportOptions::Empty StdImportOptions::EmptyOf(const std::string& word) {
  if (word == "keep") return Empty::Keep;
  if (word == "clear") return Empty::Clear;
  if (word == "refuse") return Empty::Refuse;
  throw StdEditError(StdEditError::BadInput,
                     StdMessages::Text("import.badEmpty",
                                       "--empty /p1: an empty cell is kept (keep), cleared (clear) "
                                       "or refused (refuse)",
                                       {StdSafeText::Quote(word)}));
}

void StdImportOptions::AddMap(const std::string& pairs, const std::string& where) {
  std::size_t start = 0;
  // With <= an empty text or a trailing comma still gives one empty pair, which is refused: after
  // "a=b," start is 4, the size, and the pair is "". After the last pair start is size + 1 and the
  // loop ends.
  while (start <= pairs.size()) {
    std::size_t end = pairs.find(',', start);
    if (end == std::string::npos) end = pairs.size();
    const std::string pair = Trim(pairs.substr(start, end - start));
    const std::size_t eq = pair.find('=');
    // The first "=" splits the pair. "HEADER=" is refused here, while in a map file it leaves the
    // header out.
    if (eq == std::string::npos || eq == 0 || eq + 1 == pair.size()) {
      throw StdEditError(StdEditError::BadInput,
                         where + ": " +
                             StdMessages::Text("import.notPair", "/p1 is not HEADER=COLUMN",
                                               {StdSafeText::Quote(pair)}));
    }
    Map.emplace_back(Trim(pair.substr(0, eq)), Trim(pair.substr(eq + 1)));
    start = end + 1;
  }
}

void StdImportOptions::AddMapFile(const std::string& text, const std::string& label) {
  int line = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string pair = Trim(text.substr(start, end - start));
    // Takes off the end of a CRLF line; blanks before it go in the later Trims.
    if (!pair.empty() && pair.back() == '\r') pair.pop_back();
    // Counted before blank and comment lines are skipped, so errors give the line's place in the
    // file.
    ++line;
    start = end + 1;
    if (pair.empty() || pair[0] == '#') continue;
    const std::size_t eq = pair.find('=');
    if (eq == std::string::npos || eq == 0)
      throw StdEditError::InFile(label, std::to_string(line),
                                 StdMessages::Text("import.notPair", "/p1 is not HEADER=COLUMN",
                                                   {StdSafeText::Quote(pair)}));
    const std::string to = Trim(pair.substr(eq + 1));
    // "HEADER=" leaves the header out.
    if (to.empty())
      Ignore.push_back(Trim(pair.substr(0, eq)));
    else
      Map.emplace_back(Trim(pair.substr(0, eq)), to);
  }
}
