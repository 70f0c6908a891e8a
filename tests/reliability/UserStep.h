#pragma once
// One thing a person does on an editor's screen, found by the control's name when it is done.
#include <optional>
#include <string>

struct UserStep {
  enum class Action { Set, Type, Choose, Pick, Click, OK, Cancel, Close };
  Action Do = Action::Set;
  std::string Control;              // the control's name; OK, Cancel, Close: the dialog's
  double Number = 0;                // Set: the number as shown; Choose, Pick: the line
  std::string Text;                 // Type
  std::optional<std::string> Unit;  // Set: a unit symbol of the spinner's magnitude

  static UserStep Set(std::string control, double shown) {
    return {Action::Set, std::move(control), shown, {}, {}};
  }
  static UserStep SetIn(std::string control, double value, std::string unit) {
    return {Action::Set, std::move(control), value, {}, std::move(unit)};
  }
  static UserStep Type(std::string control, std::string text) {
    return {Action::Type, std::move(control), 0, std::move(text), {}};
  }
  static UserStep Choose(std::string control, int line) {
    return {Action::Choose, std::move(control), double(line), {}, {}};
  }
  static UserStep Pick(std::string control, int line) {
    return {Action::Pick, std::move(control), double(line), {}, {}};
  }
  static UserStep Click(std::string control) {
    return {Action::Click, std::move(control), 0, {}, {}};
  }
  static UserStep OK(std::string dialog) { return {Action::OK, std::move(dialog), 0, {}, {}}; }
  static UserStep Cancel(std::string dialog) {
    return {Action::Cancel, std::move(dialog), 0, {}, {}};
  }
  static UserStep Close(std::string dialog) {
    return {Action::Close, std::move(dialog), 0, {}, {}};
  }
};
