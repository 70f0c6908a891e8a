#pragma once
// What the system said of a failed call (an errno), in the user's language: the C library's
// own words in English, the catalog's where it has them.
#include <string>

class StdSystemError {
 public:
  static std::string Text(int error);
};
