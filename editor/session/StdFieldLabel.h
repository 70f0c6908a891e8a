#pragma once
// The words a person reads for a control: the label beside it on its grid row (the nearest one
// before it), else its own title, else its name.
#include <string>

class ORKDialog;

class StdFieldLabel {
 public:
  static std::string Of(const ORKDialog& control);
  // A title without the colon and spaces it ends with.
  static std::string Trimmed(std::string title);
};
