#include "ORKStdPanelResource.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "ORKMsgCatalog.h"
#include "ORKResourceFolders.h"

namespace {
bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

bool IsName(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!IsNameChar(c)) return false;
  return true;
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool ParseNumber(const std::string& s, double& value) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool ParseKind(const std::string& word, ORKStdPanelValueKind& kind) {
  const struct {
    const char* Word;
    ORKStdPanelValueKind Kind;
  } kinds[] = {{"length", ORKStdPanelValueKind::Length},
               {"angle", ORKStdPanelValueKind::Angle},
               {"integer", ORKStdPanelValueKind::Integer},
               {"text", ORKStdPanelValueKind::Text},
               {"choice", ORKStdPanelValueKind::Choice}};
  for (const auto& k : kinds)
    if (word == k.Word) {
      kind = k.Kind;
      return true;
    }
  return false;
}

// The words after the kind; an empty result means the line is right.
std::string ParseArguments(const std::vector<std::string>& words, ORKStdPanelValue& value) {
  const std::size_t extra = words.size() - 1;
  switch (value.Kind) {
    case ORKStdPanelValueKind::Text:
      return extra == 0 ? "" : "a text takes nothing after its kind";
    case ORKStdPanelValueKind::Choice:
      if (extra == 0) return "a choice needs at least one line key";
      for (std::size_t i = 1; i < words.size(); ++i) {
        if (!IsName(words[i]))
          return "choice key \"" + words[i] +
                 "\" holds a character other than letters, digits, _ -";
        value.Choices.push_back(words[i]);
      }
      return "";
    default:
      if (extra == 0) return "";
      if (extra != 3)
        return "a spinner takes either nothing or three numbers (min max step) after its kind";
      if (!ParseNumber(words[1], value.Min) || !ParseNumber(words[2], value.Max) ||
          !ParseNumber(words[3], value.Step))
        return "min, max and step must be numbers";
      if (value.Min > value.Max) return "min is above max";
      if (value.Step <= 0) return "step must be above 0";
      value.HasRange = true;
      return "";
  }
}
}  // namespace

bool ORKStdPanelResource::Load(const std::string& name) {
  if (!IsName(name)) return false;
  for (const std::string& folder : ORKMsgCatalog::ResourcePath()) {
    std::string file = folder;
    file.append("/panels/").append(name).append(".panel");
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    Parse(in, file);
    return true;  // the first folder that has the resource wins, as for catalogs
  }
  ORKResourceFolders::Host().NoteMissing("panels/" + name + ".panel");
  return false;
}

void ORKStdPanelResource::Parse(std::istream& in, const std::string& file) {
  _File = file;
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    auto problem = [&](const std::string& what) {
      std::string said = file;
      said.append(":").append(std::to_string(number)).append(": ").append(what);
      _Problems.push_back(std::move(said));
    };
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      problem("no '=' between value name and kind");
      continue;
    }
    ORKStdPanelValue value;
    value.Name = Trim(line.substr(0, eq));
    if (!IsName(value.Name)) {
      problem("value name \"" + value.Name +
              "\" is empty or holds a character other than letters, digits, _ -");
      continue;
    }
    if (Find(value.Name)) {
      problem("value \"" + value.Name + "\" is described twice (the first line is kept)");
      continue;
    }
    std::istringstream rest(line.substr(eq + 1));
    std::vector<std::string> words;
    for (std::string w; rest >> w;) words.push_back(w);
    if (words.empty() || !ParseKind(words[0], value.Kind)) {
      problem("value \"" + value.Name + "\" needs a kind: length, angle, integer, text or choice");
      continue;
    }
    if (std::string why = ParseArguments(words, value); !why.empty()) {
      problem("value \"" + value.Name + "\": " + why);
      continue;
    }
    _Values.push_back(std::move(value));
  }
}

const ORKStdPanelValue* ORKStdPanelResource::Find(const std::string& name) const {
  for (const ORKStdPanelValue& v : _Values)
    if (v.Name == name) return &v;
  return nullptr;
}
