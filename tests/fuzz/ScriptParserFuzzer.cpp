// Any bytes as a script of user actions: parsed into commands or refused with the parser's own
// error naming the line; a parsed line of the interactive session too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "StdEditError.h"
#include "StdScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    for (const StdScriptCommand& c : StdScriptParser::ParseScript(text, "fuzz"))
      if (c.Line < 1) std::abort();
  } catch (const StdEditError& e) {
    if (std::string(e.what()).rfind("fuzz:", 0) != 0) std::abort();  // errors name the source
  }
  const std::string line = text.substr(0, text.find('\n'));
  try {
    StdScriptParser::ParseLine(line, 1, "fuzz", true);
  } catch (const StdEditError&) {
  }
  return 0;
}
