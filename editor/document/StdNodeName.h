#pragma once
// How messages name a node: a row by its name, with its number only where the name is empty or
// borne by an earlier row too ("M5", "#14", "M5 (#14)"); any other node by its name in the tree.
#include <string>

class ORKStandardObject;

class StdNodeName {
 public:
  static std::string Of(const ORKStandardObject& node);
};
