#pragma once
// The late types a standards file may give its nodes, with what each kind of node must carry.
#include <string>
#include <vector>

#include "StdLateType.h"
#include "StdNode.h"

class StdLateTypes {
 public:
  static const std::vector<StdLateType>& All();
  static const StdLateType* Find(const std::string& name);
  // A row late type (such as "ORKStd_SimpleHoleValueFormat"): the section late type it belongs to.
  static const StdLateType* FindByRowLateType(const std::string& rowLateType);
  // Names of the late types of one kind of node, for messages.
  static std::string NamesOf(StdNode::Kind kind);
  static const char* KindName(StdNode::Kind kind);
};
