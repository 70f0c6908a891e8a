#pragma once
// A node found from what a user typed, with the address tree and dump show for it.
#include <string>

class ORKStandardObject;

struct StdNodeRef {
  ORKStandardObject* Node = nullptr;  // borrowed from the standard
  std::string Address;                // the path, or "section#n" for a row
};
