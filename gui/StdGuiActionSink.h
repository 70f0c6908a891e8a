#pragma once
// Where the widgets send what a person does: the dialog view implements it, and the widget map,
// which wires every widget's signals, sees only this.
#include <functional>

#include "ORKUserActions.h"

class ORKDialog;
class ORKDlgDialog;
class QWidget;

class StdGuiActionSink {
 public:
  // Runs a person's action on object through its widget.
  virtual void Act(ORKDialog* object, QWidget* widget,
                   const std::function<ORKActionResult()>& action, bool edit) = 0;
  // Asked before a dialog box's OK reaches the toolkit; false leaves the box as it is.
  virtual bool ConfirmOK(ORKDlgDialog& box) const = 0;
  virtual QWidget* WidgetOf(const ORKDialog* object) const = 0;

 protected:
  ~StdGuiActionSink() = default;
};
