#pragma once
// A late type a standards file may give a node, and what a node of it must carry.
#include "StdNode.h"

struct StdLateType {
  const char* Name;
  StdNode::Kind NodeKind;
  const char* RowLateType;  // sections: the late type of their rows
  const char* LayoutKey;    // sections: the text the value panel looks for in the paths
};
