#pragma once
// The JSON parser's words for a syntax error, in the user's language. The parser builds them from
// a few known pieces ("syntax error while parsing CONTEXT - unexpected TOKEN; expected TOKEN", or
// a lexer's message and the text last read); each piece is translated, and a text of another
// form is given back as the parser said it.
#include <string>

class StdJsonSyntax {
 public:
  static std::string Said(const std::string& reason);
};
