// Any bytes, read both ways: whatever the one-pass loader takes, the full loader takes too, and
// both give the very same standard (written back to the same text). The one pass must also take
// the same document with its members sorted and reversed, and give the same standard again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ORKStandard.h"
#include "StdEditError.h"
#include "StdFastLoader.h"
#include "StdFileLoader.h"
#include "StdFileWriter.h"
#include "StdStoreBuilder.h"
#include "StdStoreReader.h"

namespace {
nlohmann::ordered_json Reversed(const nlohmann::ordered_json& j) {
  if (j.is_array()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& e : j) out.push_back(Reversed(e));
    return out;
  }
  if (!j.is_object()) return j;
  std::vector<std::string> keys;
  for (const auto& [key, value] : j.items()) keys.push_back(key);
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (auto k = keys.rbegin(); k != keys.rend(); ++k) out[*k] = Reversed(j[*k]);
  return out;
}

std::vector<std::string> Reorderings(const std::string& text) {
  try {
    return {nlohmann::json::parse(text).dump(),
            Reversed(nlohmann::ordered_json::parse(text)).dump()};
  } catch (const nlohmann::json::exception&) {
    return {};  // a text nlohmann cannot write back (it checks UTF-8 its own way)
  }
}

// Written back by each loader: false when the one pass refused the text. Aborts when the full
// loader refuses what the one pass took, or when they differ.
bool Compare(const std::string& text) {
  ORKStandard* fast = nullptr;
  StdDocument skeleton;
  if (!StdFastLoader::Load(text, fast, skeleton)) return false;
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
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!Compare(text)) return 0;
  for (const std::string& other : Reorderings(text))
    if (!Compare(other)) std::abort();  // the same document in another order
  return 0;
}
