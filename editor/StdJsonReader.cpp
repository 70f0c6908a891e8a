#include "StdJsonReader.h"

#include <vector>

#include "StdEditError.h"

namespace {
using json = nlohmann::ordered_json;

// Follows the parser's events to know the JSON path of the member being read.
class PathTracker {
 public:
  bool OnEvent(json::parse_event_t event, const json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
        Enter();
        _Frames.push_back({false, -1, {}, {}});
        break;
      case json::parse_event_t::array_start:
        Enter();
        _Frames.push_back({true, -1, {}, {}});
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        if (!_Frames.empty()) _Frames.pop_back();
        break;
      case json::parse_event_t::key: {
        Frame& f = _Frames.back();
        f.Key = parsed.get<std::string>();
        for (const std::string& k : f.Seen)
          if (k == f.Key && _Duplicate.empty()) _Duplicate = Current();
        f.Seen.push_back(f.Key);
        break;
      }
      case json::parse_event_t::value:
        Enter();
        break;
    }
    return true;
  }
  const std::string& Duplicate() const { return _Duplicate; }
  // Where the parser stopped: the member or element it was reading, whose value event never
  // came (so an array's index is one past the last element seen).
  std::string Pending() const {
    std::string p;
    for (std::size_t i = 0; i < _Frames.size(); ++i) {
      const Frame& f = _Frames[i];
      long index = f.Index + (i + 1 == _Frames.size() ? 1 : 0);
      p += "/" + (f.IsArray ? std::to_string(index) : Escape(f.Key));
    }
    return p;
  }

 private:
  struct Frame {
    bool IsArray;
    long Index;
    std::string Key;
    std::vector<std::string> Seen;
  };
  void Enter() {
    if (!_Frames.empty() && _Frames.back().IsArray) ++_Frames.back().Index;
  }
  std::string Current() const {
    std::string p;
    for (const Frame& f : _Frames) p += "/" + (f.IsArray ? std::to_string(f.Index) : Escape(f.Key));
    return p;
  }
  static std::string Escape(const std::string& key) {
    std::string out;
    for (char c : key) {
      if (c == '~') out += "~0";
      else if (c == '/') out += "~1";
      else out += c;
    }
    return out;
  }
  std::vector<Frame> _Frames;
  std::string _Duplicate;
};

// The parser's own words, without its prefix and its (byte-based) position.
std::string Reason(const nlohmann::json::parse_error& e) {
  std::string what = e.what();
  std::size_t colon = what.find(": ");
  if (what.find("parse error") != std::string::npos && colon != std::string::npos) what = what.substr(colon + 2);
  return what;
}
}  // namespace

std::string StdJsonReader::LineColumn(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      column = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

nlohmann::ordered_json StdJsonReader::Parse(std::string_view text, const std::string& file) {
  PathTracker tracker;
  json result;
  try {
    result = json::parse(text.begin(), text.end(),
                         [&tracker](int, json::parse_event_t event, json& parsed) {
                           return tracker.OnEvent(event, parsed);
                         });
  } catch (const nlohmann::json::parse_error& e) {
    // The parser counts the byte it stopped at from 1.
    std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
    throw StdEditError::InFile(file, LineColumn(text, at), Reason(e));
  } catch (const nlohmann::json::exception& e) {
    // A number beyond what a double holds, and the like: the parser knows no position then.
    std::string what = e.what();
    std::size_t bracket = what.find("] ");
    throw StdEditError::InFile(file, tracker.Pending().empty() ? "/" : tracker.Pending(),
                               bracket == std::string::npos ? what : what.substr(bracket + 2));
  }
  if (!tracker.Duplicate().empty())
    throw StdEditError::InFile(file, tracker.Duplicate(), "member given twice in the same object");
  return result;
}
