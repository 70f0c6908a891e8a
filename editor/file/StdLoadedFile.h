#pragma once
// A standards file as the loader read it.
#include <string>

#include "StdDocument.h"

struct StdLoadedFile {
  StdDocument Document;
  std::string Bytes;  // the file as read, for a byte-exact write-back of an unchanged standard
  std::string Label;  // how messages name it
};
