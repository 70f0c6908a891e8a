#include "ORKMsgCatalog.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "ORKLanguage.h"
#include "ORKResourceFolders.h"

namespace {
using Texts = std::map<std::string, ORKUnicodeString>;

struct CatalogState {
  // While false, ResourcePath asks ORKResourcePath on each call instead of using Path.
  bool PathSet = false;
  std::vector<std::string> Path;
  std::map<std::string, std::optional<Texts>> Cache;  // nullopt: no file along the path
  std::vector<std::string> Problems;
};
// Allocated on first use and not freed, so the state still exists for code that runs during static
// destruction.
CatalogState& C() {
  static auto* s = new CatalogState();
  return *s;
}

const char* const kBlank = " \t";

// Strips spaces and tabs only. Text made of nothing else must return early, because substr throws
// when its start is npos.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(kBlank);
  if (first == std::string::npos) return std::string();
  return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

bool IsKeyChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '-';
}

// Whole UTF-8 sequences only: a catalog with a broken byte says so instead of showing U+FFFD.
bool IsValidUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte tell how many continuation bytes follow: 0xC3 >> 5 is 6, so
    // one. A stray continuation byte such as 0x80 matches no case and gives -1.
    const int extra = c < 0x80           ? 0
                      : (c >> 5) == 0x6  ? 1
                      : (c >> 4) == 0xE  ? 2
                      : (c >> 3) == 0x1E ? 3
                                         : -1;
    // A sequence cut short by the end of the text fails here, before its absent bytes would be
    // read.
    if (extra < 0 || i + extra >= s.size()) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

// "\n" is a line break and "\\" a backslash; any other backslash stays as written.
std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
      out += s[i + 1] == 'n' ? '\n' : '\\';
      // Skips the second character of the pair: the three characters \\n give a backslash and an
      // n, not a backslash and a line break.
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

void Problem(const std::string& file, int line, const std::string& what) {
  C().Problems.push_back(file + ":" + std::to_string(line) + ": " + what);
}

Texts Parse(std::istream& in, const std::string& file) {
  Texts texts;
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    // A byte order mark would otherwise stick to the first key, which would then fail the key
    // check.
    if (number == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
    // The file is opened in binary mode, so the carriage return of a CR LF line end is still
    // there.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    // The first '=' separates key and text, so the text may hold more of them but a key cannot.
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      Problem(file, number, "no '=' between key and text");
      continue;
    }
    const std::string key = Trim(line.substr(0, eq));
    if (key.empty()) {
      Problem(file, number, "empty key");
      continue;
    }
    bool keyOk = true;
    for (char c : key) keyOk = keyOk && IsKeyChar(c);
    if (!keyOk) {
      Problem(file, number,
              "key \"" + key + "\" holds a character other than letters, digits, _ . -");
      continue;
    }
    // An empty text is accepted: "key =" stores an empty message, and a look-up that finds it does
    // not fall back to the default text.
    const std::string text = Trim(line.substr(eq + 1));
    if (!IsValidUtf8(text)) {
      Problem(file, number, "text of \"" + key + "\" is not valid UTF-8");
      continue;
    }
    if (texts.count(key)) {
      Problem(file, number, "duplicate key \"" + key + "\" (the first one is kept)");
      continue;
    }
    texts.emplace(key, ORKUnicodeString::BuildFromUTF8(Unescape(text)));
  }
  return texts;
}

// A catalog name is a plain file name: nothing that could leave the catalogs folder.
bool IsCatalogName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

// A catalog as a file under catalogs/: "Name" for the neutral one, "de/Name" for a language's.
// Only a missing neutral catalog is noted: a language may lack a catalog, the neutral one steps
// in.
const std::optional<Texts>& Load(const std::string& relative, bool neutral) {
  auto& cache = C().Cache;
  auto it = cache.find(relative);
  if (it != cache.end()) {
    // Noted on every look-up, so whoever asks after a ForgetMissing learns of it too.
    if (!it->second && neutral)
      ORKResourceFolders::Host().NoteMissing("catalogs/" + relative + ".msg");
    return it->second;
  }
  std::optional<Texts> found;
  for (const std::string& folder : ORKMsgCatalog::ResourcePath()) {
    std::string file = folder;
    file.append("/catalogs/").append(relative).append(".msg");
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    found = Parse(in, file);
    break;  // the first folder that has the catalog wins
  }
  if (!found && neutral) ORKResourceFolders::Host().NoteMissing("catalogs/" + relative + ".msg");
  return cache.emplace(relative, std::move(found)).first->second;
}

bool Find(const std::optional<Texts>& texts, const std::string& key, ORKUnicodeString& text) {
  if (!texts) return false;
  auto it = texts->find(key);
  if (it == texts->end()) return false;
  text = it->second;
  return true;
}

void AppendChars(std::u32string& out, const std::u32string& in, std::size_t from, std::size_t to) {
  out.append(in, from, to - from);
}

// One pass from left to right; copied marks how much of the input has been dealt with. Parameter
// text goes straight to out and is not scanned, so a "/p1" inside a parameter stays as it is.
ORKUnicodeString Substitute(const ORKUnicodeString& text, const ORKUnicodeString* parameters,
                            int count) {
  if (!parameters || count <= 0) return text;
  const std::u32string& in = text.Chars();
  std::u32string out;
  std::size_t copied = 0;
  for (std::size_t i = 0; i + 1 < in.size(); ++i) {
    if (in[i] != U'/' || in[i + 1] != U'p') continue;
    std::size_t j = i + 2;
    // Reading stops once n exceeds count, which keeps a long run of digits from overflowing. With
    // count 2, "/p2" gives n = 2, while "/p123" stops at n = 12 with a digit left over and stays
    // as written.
    long n = 0;
    // The whole digit run is the number: with two parameters "/p12" is no parameter at all.
    while (j < in.size() && in[j] >= U'0' && in[j] <= U'9' && n <= count)
      n = n * 10 + (in[j++] - U'0');
    const bool moreDigits = j < in.size() && in[j] >= U'0' && in[j] <= U'9';
    if (j == i + 2 || moreDigits || n < 1 || n > count) continue;  // left as written
    AppendChars(out, in, copied, i);
    out += parameters[n - 1].Chars();
    copied = j;
    // The loop's ++i then lands on j, the first character after the marker.
    i = j - 1;
  }
  AppendChars(out, in, copied, in.size());
  return ORKUnicodeString(out);
}
}  // namespace

bool ORKMsgCatalog::Lookup(const ORKString& catalog, const ORKString& key, ORKUnicodeString& text) {
  try {
    const std::string& name = catalog.Str();
    if (!IsCatalogName(name)) return false;
    // The user's language first; a key it lacks comes from the neutral catalog, never as the
    // raw key.
    const std::string language = ORKLanguage::Current();
    if (!language.empty() && Find(Load(language + "/" + name, false), key.Str(), text)) return true;
    return Find(Load(name, true), key.Str(), text);
  } catch (...) {
    return false;  // out of memory: as if the key were missing
  }
}

bool ORKMsgCatalog::LookupTranslation(const ORKString& catalog, const ORKString& key,
                                      ORKUnicodeString& text) {
  try {
    const std::string& name = catalog.Str();
    const std::string language = ORKLanguage::Current();
    if (!IsCatalogName(name) || language.empty()) return false;
    return Find(Load(language + "/" + name, false), key.Str(), text);
  } catch (...) {
    return false;
  }
}

ORKUnicodeString ORKMsgCatalog::BuildMessage(const ORKString& catalog, const ORKString& key,
                                             const ORKUnicodeString* parameters, int count,
                                             const ORKUnicodeString& defaultText) {
  try {
    ORKUnicodeString text;
    if (!Lookup(catalog, key, text)) text = defaultText;
    // The default text goes through the same substitution, so it may hold "/p1" markers as well.
    return Substitute(text, parameters, count);
  } catch (...) {
    return defaultText;
  }
}

void ORKMsgCatalog::SetResourcePath(const std::vector<std::string>& folders) {
  CatalogState& s = C();
  // An empty list means a return to the folders of ORKResourcePath, not a path without folders.
  s.PathSet = !folders.empty();
  s.Path = folders;
  // Catalogs cached from the former folders would otherwise go on answering.
  Reload();
}

std::vector<std::string> ORKMsgCatalog::ResourcePath() {
  const CatalogState& s = C();
  return s.PathSet ? s.Path : ORKResourceFolders::Host().Folders();
}

void ORKMsgCatalog::Reload() {
  C().Cache.clear();
  C().Problems.clear();
  ORKResourceFolders::Host().ForgetMissing();
}

// Covers the catalogs looked up so far; one that has not been asked for is unread and adds nothing
// here.
const std::vector<std::string>& ORKMsgCatalog::Problems() { return C().Problems; }
