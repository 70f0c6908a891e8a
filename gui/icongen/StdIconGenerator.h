#pragma once
// Makes the drawing of every hole picture name: the section of the hole its pieces describe and
// the dimensions its flags declare, labelled with the titles of the panel's catalog (read along
// the toolkit's resource path).
#include <string>

#include "StdHoleRow.h"
#include "StdIconName.h"

class StdIconGenerator {
 public:
  static std::string Svg(const StdIconName& name);
  // The drawing of a row to scale, each dimension labelled with its title, value and unit, the
  // row's impossible values marked.
  static std::string RowSvg(const StdHoleRow& row);
  // Writes <name>.svg for every name into folder (created if missing). Returns how many files
  // were written; on an error sets why and returns what was written until then.
  static int WriteAll(const std::string& folder, std::string& why);
};
