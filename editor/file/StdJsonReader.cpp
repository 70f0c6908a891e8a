#include "StdJsonReader.h"

#include <bit>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

#include "StdDecimal.h"
#include "StdEditError.h"
#include "StdJsonSyntax.h"
#include "StdMessages.h"
#include "StdSafeText.h"

namespace {
using json = nlohmann::json;
using Node = StdJsonTree::Node;
using Type = StdJsonTree::Type;

// Takes the parser's events straight into the tree, knowing all along the JSON path of the
// member being read (for messages).
class TreeBuilder {
 public:
  explicit TreeBuilder(StdJsonTree& tree) : _Tree(tree) {}

  bool null() { return Add(Scalar(Type::Null, 0)); }
  bool boolean(bool b) { return Add(Scalar(Type::Boolean, b ? 1 : 0)); }
  bool number_integer(json::number_integer_t n) {
    return Add(Scalar(Type::Integer, static_cast<std::uint64_t>(n)));
  }
  bool number_unsigned(json::number_unsigned_t n) { return Add(Scalar(Type::Unsigned, n)); }
  bool number_float(json::number_float_t d, const json::string_t& text) {
    // A number too small for a double would silently read as 0; it is refused like one too large.
    if (const StdDecimal::Verdict v = StdDecimal::Judge(text, d);
        v != StdDecimal::Verdict::Number) {
      _What = StdDecimal::Why(v, text);
      _Where = Path();
      return false;
    }
    return Add(Scalar(Type::Real, std::bit_cast<std::uint64_t>(d)));
  }
  bool string(json::string_t& s) {
    Node n = Scalar(Type::String, _Tree.Store(s));
    n.Length = static_cast<std::uint32_t>(s.size());
    return Add(n);
  }
  bool binary(json::binary_t&) { return true; }  // not in JSON text
  bool start_object(std::size_t) { return Open(Type::Object); }
  bool start_array(std::size_t) { return Open(Type::Array); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(json::string_t& k) {
    Frame& f = _Frames.back();
    f.KeyOffset = _Tree.Store(k);
    f.KeyLength = static_cast<std::uint32_t>(k.size());
    f.Key = k;
    if (_Duplicate.empty() && !f.Keys.insert(k).second) _Duplicate = Path();
    return true;
  }
  bool parse_error(std::size_t, const std::string& token, const json::exception& e) {
    const auto* syntax = dynamic_cast<const json::parse_error*>(&e);
    _Syntax = syntax != nullptr;
    // The parser counts the byte it stopped at from 1.
    _Byte = syntax && syntax->byte > 0 ? syntax->byte - 1 : 0;
    // A number beyond a double is said as every reader of numbers says it.
    constexpr int kNumberOverflow = 406;
    _What = !syntax && e.id == kNumberOverflow
                ? StdDecimal::Why(StdDecimal::Verdict::TooLarge, token)
                : std::string(e.what());
    _Where = Path();
    return false;
  }

  bool Syntax() const { return _Syntax; }
  std::size_t Byte() const { return _Byte; }
  const std::string& What() const { return _What; }
  const std::string& Where() const { return _Where; }
  const std::string& Duplicate() const { return _Duplicate; }

 private:
  struct Frame {
    Type Kind = Type::Object;
    std::uint32_t KeyOffset = 0;  // the last member key seen in an object
    std::uint32_t KeyLength = 0;
    std::string Key;
    std::unordered_set<std::string> Keys;  // of an object, to find a repeated one at once
  };

  static Node Scalar(Type kind, std::uint64_t bits) {
    Node n;
    n.Kind = kind;
    n.Bits = bits;
    return n;
  }
  bool Add(Node n) {
    if (_Frames.empty()) {
      _Tree.SetRoot(n);
      return true;
    }
    const Frame& f = _Frames.back();
    if (f.Kind == Type::Object) {
      n.KeyOffset = f.KeyOffset;
      n.KeyLength = f.KeyLength;
    }
    _Items[_Frames.size() - 1].push_back(n);
    return true;
  }
  bool Open(Type kind) {
    Frame f;
    f.Kind = kind;
    _Frames.push_back(std::move(f));
    if (_Items.size() < _Frames.size()) _Items.emplace_back();
    _Items[_Frames.size() - 1].clear();
    return true;
  }
  bool Close() {
    std::vector<Node>& items = _Items[_Frames.size() - 1];
    Node n;
    n.Kind = _Frames.back().Kind;
    n.Length = static_cast<std::uint32_t>(items.size());
    n.Bits = _Tree.AddItems(items);
    items.clear();
    _Frames.pop_back();
    return Add(n);
  }
  // The path of the member or element being read: in an object the last key seen, in an array
  // the element under way (one past the last one read whole).
  std::string Path() const {
    std::string p;
    for (std::size_t i = 0; i < _Frames.size(); ++i) {
      const Frame& f = _Frames[i];
      p += '/';
      if (f.Kind == Type::Array)
        p += std::to_string(_Items[i].size());
      else
        p += Escape(f.Key);
    }
    return p;
  }
  static std::string Escape(const std::string& key) {
    std::string out;
    for (char c : key) {
      if (c == '~')
        out += "~0";
      else if (c == '/')
        out += "~1";
      else
        out += c;
    }
    return out;
  }

  StdJsonTree& _Tree;
  std::vector<Frame> _Frames;
  std::vector<std::vector<Node>> _Items;  // by depth, the items read so far of each open container
  std::string _Duplicate;
  bool _Syntax = false;
  std::size_t _Byte = 0;
  std::string _What;
  std::string _Where;
};

// The parser's own words, without its prefix and its (byte-based) position.
std::string Reason(const std::string& what) {
  std::size_t colon = what.find(": ");
  if (what.find("parse error") != std::string::npos && colon != std::string::npos)
    return what.substr(colon + 2);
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

namespace {
// A text whose first line (past a BOM, "#" comments aside) holds a comma or a semicolon and no
// JSON opening: a table, which a person gave where a standard belongs.
bool LooksLikeCsv(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  while (!text.empty() && text.front() == '#') {
    const std::size_t end = text.find('\n');
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  const std::string_view line = text.substr(0, text.find('\n'));
  return !line.empty() && line.front() != '{' && line.front() != '[' &&
         line.find_first_of(",;\t") != std::string_view::npos;
}
}  // namespace

StdJsonTree StdJsonReader::Parse(std::string_view text, const std::string& file) {
  // The tree places things by 32-bit offsets into the text's own size.
  if (text.size() >= UINT32_MAX)
    throw StdEditError::InFile(
        file, "",
        StdMessages::Text("json.tooLarge", "the file is too large to be a standards file"));
  StdJsonTree tree;
  TreeBuilder builder(tree);
  if (!json::sax_parse(text.begin(), text.end(), &builder)) {
    if (builder.Syntax() && LooksLikeCsv(text))
      throw StdEditError::InFile(file, "1:1",
                                 StdMessages::Text("json.isCsv",
                                                   "is a CSV table, not a standards file (JSON); "
                                                   "stdedit import reads a table into a section "
                                                   "of a standard"));
    if (builder.Syntax())
      throw StdEditError::InFile(file, LineColumn(text, builder.Byte()),
                                 StdSafeText::Cut(StdJsonSyntax::Said(Reason(builder.What()))));
    // A number beyond what a double holds, and the like: the parser knows no position then.
    const std::string& what = builder.What();
    std::size_t bracket = what.find("] ");
    throw StdEditError::InFile(
        file, builder.Where().empty() ? "/" : StdSafeText::Cut(builder.Where()),
        StdSafeText::Cut(bracket == std::string::npos ? what : what.substr(bracket + 2)));
  }
  if (!builder.Duplicate().empty())
    throw StdEditError::InFile(
        file, StdSafeText::Cut(builder.Duplicate()),
        StdMessages::Text("json.memberTwice", "member given twice in the same object"));
  return tree;
}
