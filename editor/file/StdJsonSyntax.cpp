#include "StdJsonSyntax.h"

#include <optional>
#include <string_view>

#include "StdMessages.h"

namespace {
bool StartsWith(std::string_view s, std::string_view head) {
  return s.substr(0, head.size()) == head;
}
bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The parser's names of what it read or wanted.
constexpr std::string_view kTokens[] = {"<uninitialized>",
                                        "true literal",
                                        "false literal",
                                        "null literal",
                                        "string literal",
                                        "number literal",
                                        "'['",
                                        "'{'",
                                        "']'",
                                        "'}'",
                                        "':'",
                                        "','",
                                        "<parse error>",
                                        "end of input",
                                        "'[', '{', or a literal",
                                        "unknown token"};

std::optional<std::string> Token(std::string_view name) {
  if (name == "true literal") return StdMessages::Text("json.tokenTrue", "true literal");
  if (name == "false literal") return StdMessages::Text("json.tokenFalse", "false literal");
  if (name == "null literal") return StdMessages::Text("json.tokenNull", "null literal");
  if (name == "string literal") return StdMessages::Text("json.tokenString", "string literal");
  if (name == "number literal") return StdMessages::Text("json.tokenNumber", "number literal");
  if (name == "end of input") return StdMessages::Text("json.tokenEnd", "end of input");
  if (name == "'[', '{', or a literal")
    return StdMessages::Text("json.tokenValue", "'[', '{', or a literal");
  for (std::string_view t : kTokens)
    if (name == t) return std::string(name);  // a bracket or a mark: the same in every language
  return std::nullopt;
}

std::optional<std::string> Context(std::string_view context) {
  if (context == "value") return StdMessages::Text("json.inValue", "value");
  if (context == "object key") return StdMessages::Text("json.inKey", "object key");
  if (context == "object separator")
    return StdMessages::Text("json.inSeparator", "object separator");
  if (context == "object") return StdMessages::Text("json.inObject", "object");
  if (context == "array") return StdMessages::Text("json.inArray", "array");
  return std::nullopt;
}

// "control character U+000A (LF) must be escaped to \u000A or \n"
std::optional<std::string> ControlCharacter(std::string_view rest) {
  constexpr std::string_view kMust = " must be escaped to ";
  const std::size_t must = rest.find(kMust);
  if (must == std::string_view::npos) return std::nullopt;
  const std::string character(rest.substr(0, must));
  const std::string_view escapes = rest.substr(must + kMust.size());
  const std::size_t either = escapes.find(" or ");
  if (either == std::string_view::npos)
    return StdMessages::Text("json.controlCharacter",
                             "invalid string: control character /p1 must be escaped to /p2",
                             {character, std::string(escapes)});
  return StdMessages::Text(
      "json.controlCharacterOr",
      "invalid string: control character /p1 must be escaped to /p2 or /p3",
      {character, std::string(escapes.substr(0, either)), std::string(escapes.substr(either + 4))});
}

// What the lexer found wrong in the text it read.
std::optional<std::string> Lexer(std::string_view what) {
  if (what == "invalid literal") return StdMessages::Text("json.badLiteral", "invalid literal");
  if (what == "invalid number; expected digit after '-'")
    return StdMessages::Text("json.digitAfterMinus", "invalid number; expected digit after '-'");
  if (what == "invalid number; expected digit after '.'")
    return StdMessages::Text("json.digitAfterPoint", "invalid number; expected digit after '.'");
  if (what == "invalid number; expected '+', '-', or digit after exponent")
    return StdMessages::Text("json.afterExponent",
                             "invalid number; expected '+', '-', or digit after exponent");
  if (what == "invalid number; expected digit after exponent sign")
    return StdMessages::Text("json.digitAfterSign",
                             "invalid number; expected digit after exponent sign");
  if (what == "invalid string: missing closing quote")
    return StdMessages::Text("json.unclosedString", "invalid string: missing closing quote");
  if (what == "invalid string: '\\u' must be followed by 4 hex digits")
    return StdMessages::Text("json.shortEscape",
                             "invalid string: '\\u' must be followed by 4 hex digits");
  if (what == "invalid string: forbidden character after backslash")
    return StdMessages::Text("json.badEscape",
                             "invalid string: forbidden character after backslash");
  if (what == "invalid string: ill-formed UTF-8 byte")
    return StdMessages::Text("json.badUtf8", "invalid string: ill-formed UTF-8 byte");
  if (what == "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF")
    return StdMessages::Text("json.highSurrogate",
                             "invalid string: surrogate U+D800..U+DBFF must be followed by "
                             "U+DC00..U+DFFF");
  if (what == "invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF")
    return StdMessages::Text("json.lowSurrogate",
                             "invalid string: surrogate U+DC00..U+DFFF must follow "
                             "U+D800..U+DBFF");
  if (what == "invalid BOM; must be 0xEF 0xBB 0xBF if given")
    return StdMessages::Text("json.badBom", "invalid BOM; must be 0xEF 0xBB 0xBF if given");
  constexpr std::string_view kControl = "invalid string: control character ";
  if (StartsWith(what, kControl)) return ControlCharacter(what.substr(kControl.size()));
  return std::nullopt;
}

// What follows "- ": "unexpected TOKEN" or "LEXER; last read: 'TEXT'", then "; expected TOKEN".
std::optional<std::string> Detail(std::string_view detail) {
  std::optional<std::string> expected;
  for (std::string_view t : kTokens) {
    const std::string tail = "; expected " + std::string(t);
    if (!EndsWith(detail, tail)) continue;
    expected = Token(t);
    detail.remove_suffix(tail.size());
    break;
  }
  std::optional<std::string> said;
  constexpr std::string_view kUnexpected = "unexpected ";
  constexpr std::string_view kLastRead = "; last read: '";
  const std::size_t read = detail.find(kLastRead);
  if (StartsWith(detail, kUnexpected)) {
    if (const auto token = Token(detail.substr(kUnexpected.size())))
      said = StdMessages::Text("json.unexpected", "unexpected /p1", {*token});
  } else if (read != std::string_view::npos && EndsWith(detail, "'")) {
    const std::size_t from = read + kLastRead.size();
    const std::string text(detail.substr(from, detail.size() - 1 - from));
    if (const auto what = Lexer(detail.substr(0, read)))
      said = StdMessages::Text("json.lastRead", "/p1; last read: '/p2'", {*what, text});
  }
  if (!said) return std::nullopt;
  if (!expected) return said;
  return StdMessages::Text("json.expected", "/p1; expected /p2", {*said, *expected});
}
}  // namespace

std::string StdJsonSyntax::Said(const std::string& reason) {
  std::string_view rest = reason;
  constexpr std::string_view kSyntax = "syntax error ";
  constexpr std::string_view kWhile = "while parsing ";
  if (!StartsWith(rest, kSyntax)) return reason;
  rest.remove_prefix(kSyntax.size());
  std::optional<std::string> context;
  if (StartsWith(rest, kWhile)) {
    rest.remove_prefix(kWhile.size());
    const std::size_t dash = rest.find(" - ");
    if (dash == std::string_view::npos) return reason;
    context = Context(rest.substr(0, dash));
    if (!context) return reason;
    rest.remove_prefix(dash + 1);
  }
  if (!StartsWith(rest, "- ")) return reason;
  const std::optional<std::string> detail = Detail(rest.substr(2));
  if (!detail) return reason;
  if (!context) return StdMessages::Text("json.syntax", "syntax error - /p1", {*detail});
  return StdMessages::Text("json.syntaxIn", "syntax error while parsing /p1 - /p2",
                           {*context, *detail});
}
