// Any bytes as a script run against the bundled metric standard: every line the parser takes is
// carried out through the editors as a person's action would be (saving aside: the fuzzer
// writes no files). Each refusal names the script and its line; what the editors leave in the
// standard is always a standard the program can write and read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdOpenStandard.h"
#include "StdScriptParser.h"
#include "StdScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenBundled();
  {
    StdEditorSession session(*open);
    std::ostringstream out;
    StdScriptRunner runner(session, out, "fuzz");
    try {
      StdScriptParser::ParseStream(script, "fuzz", [&](const StdScriptCommand& c) {
        if (c.Action == StdScriptCommand::Verb::Save) return true;
        out.str(std::string());  // what tree and dump print is not kept from line to line
        try {
          return runner.Run(c);
        } catch (const StdEditError& e) {
          if (std::string(e.what()).rfind("fuzz:", 0) != 0) std::abort();
          return true;  // a person goes on after a refusal, and so may the fuzzer
        }
      });
    } catch (const StdEditError& e) {
      if (std::string(e.what()).rfind("fuzz:", 0) != 0) std::abort();
    }
  }
  std::string written;
  try {
    written = open->CurrentText();
  } catch (const StdEditError&) {
    return 0;
  }
  try {
    StdOpenStandard::OpenText(written, "fuzz-again");
  } catch (const StdEditError&) {
    std::abort();  // the editors left a standard the program cannot read back
  }
  return 0;
}
