#pragma once
// Where the widgets of a toolkit tree send what a person does: the view that shows the tree.
// The widget map makes the widgets and wires their signals to this, so it needs no view.
#include <functional>

#include "ORKUserActions.h"

class ORKDialog;
class ORKDlgDialog;
class QWidget;

class StdGuiActionSink {
 public:
  // Runs a person's action on object through its widget; edit: the action changes a value of the
  // editor (not a button, nor a dialog box's control).
  virtual void Act(ORKDialog* object, QWidget* widget,
                   const std::function<ORKActionResult()>& action, bool edit) = 0;
  // Asked before a dialog box's OK reaches the toolkit; false leaves the box as it is.
  virtual bool ConfirmOK(ORKDlgDialog& box) const = 0;
  virtual QWidget* WidgetOf(const ORKDialog* object) const = 0;

 protected:
  ~StdGuiActionSink() = default;
};
