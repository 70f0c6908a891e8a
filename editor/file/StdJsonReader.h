#pragma once
// Parses the text of a standards file into a StdJsonTree, keeping the order of object members.
// Syntax errors name the line and column; a member given twice in one object is an error too
// (JSON readers differ on which one wins, so a file must not depend on it).
#include <string>
#include <string_view>

#include "StdJsonTree.h"

class StdJsonReader {
 public:
  // Throws StdEditError (exit 2) naming file and place.
  static StdJsonTree Parse(std::string_view text, const std::string& file);
  // Line and column (both from 1, the column in characters) of a byte offset of text.
  static std::string LineColumn(std::string_view text, std::size_t offset);
};
