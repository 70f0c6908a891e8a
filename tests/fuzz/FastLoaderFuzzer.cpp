// Any bytes, read both ways: whatever the one-pass loader takes, the full loader takes too, and
// both give the very same standard (written back to the same text).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ORKStandard.h"
#include "StdEditError.h"
#include "StdFastLoader.h"
#include "StdFileLoader.h"
#include "StdFileWriter.h"
#include "StdStoreBuilder.h"
#include "StdStoreReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ORKStandard* fast = nullptr;
  StdDocument skeleton;
  if (!StdFastLoader::Load(text, fast, skeleton)) return 0;
  std::string fastText, fullText;
  bool fastWritable = true, fullWritable = true;
  try {
    fastText = StdFileWriter::Write(StdStoreReader::Read(skeleton, *fast));
  } catch (const StdEditError&) {
    fastWritable = false;
  }
  fast->Release();
  try {
    StdFileLoader::CheckText(text, "fuzz");
    StdLoadedFile file = StdFileLoader::LoadText(text, "fuzz");
    ORKStandard* full = StdStoreBuilder::Build(file.Document, "fuzz");
    try {
      fullText = StdFileWriter::Write(StdStoreReader::Read(file.Document, *full));
    } catch (const StdEditError&) {
      fullWritable = false;
    }
    full->Release();
  } catch (const StdEditError&) {
    std::abort();  // taken by the one pass, refused by the full loader
  }
  if (fastWritable != fullWritable || fastText != fullText) std::abort();
  return 0;
}
