// Any bytes as a standards file: the loader either refuses them with its error or opens a whole
// standard, and a standard it opened is written and read back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "StdEditError.h"
#include "StdOpenStandard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<StdOpenStandard> open;
  try {
    open = StdOpenStandard::OpenText(text, "fuzz");
  } catch (const StdEditError&) {
    return 0;
  }
  std::string written;
  try {
    written = open->CurrentText();
  } catch (const StdEditError&) {
    return 0;  // a value no file can hold is refused when writing, not lost
  }
  std::unique_ptr<StdOpenStandard> again;
  try {
    again = StdOpenStandard::OpenText(written, "fuzz-again");
  } catch (const StdEditError&) {
    std::abort();  // what the program writes it must be able to read
  }
  if (again->CurrentText() != written) std::abort();
  return 0;
}
