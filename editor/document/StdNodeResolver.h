#pragma once
// Finds a node of the open standard from what a user types: a node's path ("Std/Units"), a row
// by its section's path, "/" and its name, or a row by number ("Std/CounterBoredHoleValues#3",
// the way to reach a row whose name is empty, repeated or holds "/"). The standard's own name
// may be left out at the front.
#include <string>

#include "StdNodeRef.h"

class ORKStandard;
class ORKStandardObject;

class StdNodeResolver {
 public:
  // Throws StdEditError (exit 2) when nothing matches.
  static StdNodeRef Resolve(ORKStandard& standard, const std::string& text);
  // The address a tree or a dump shows for a node.
  static std::string AddressOf(const ORKStandardObject& node);
};
