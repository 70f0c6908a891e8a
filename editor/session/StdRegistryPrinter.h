#pragma once
// Prints the host dictionary's entries in registration order: class, kind, late type,
// interface, creation function and module.
#include <ostream>

class StdRegistryPrinter {
 public:
  static void Print(std::ostream& out);
};
