#pragma once
// The dialog tree of an editor as JSON: one object per dialog object with its class, name,
// title, grid place, sensitivity, visibility and children, and the state of its kind (spinner,
// editor, combo, radio button, selector list, label, dialog box).
#include <nlohmann/json.hpp>

class ORKDialog;

class StdDialogDumper {
 public:
  static nlohmann::ordered_json Dump(const ORKDialog& object);
};
