#pragma once
// A JSON value written on one line for a message: without recursion (a value may be nested as
// deep as its text allows), its strings made safe to print, and cut with "…" once it is long.
#include <nlohmann/json.hpp>
#include <string>

#include "StdSafeText.h"

class StdJsonBrief {
 public:
  static std::string Text(const nlohmann::ordered_json& value,
                          std::size_t limit = StdSafeText::MaxQuoted);
};
