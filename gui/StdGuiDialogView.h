#pragma once
// Shows a toolkit dialog tree as widgets and is the only way a person's input reaches it: every
// widget signal becomes one ORKUserActions call, after which the widgets follow the toolkit
// (rebuilt when the tree changed shape, refreshed otherwise) and visible dialog boxes are shown
// as modal windows.
#include <QWidget>
#include <functional>
#include <vector>

#include "ORKUserActions.h"
#include "StdGuiActionSink.h"

class ORKDialog;
class ORKDlgDialog;
class QGridLayout;
class StdGuiDialogBox;
class StdGuiIcons;

class StdGuiDialogView : public QWidget, public StdGuiActionSink {
 public:
  // edit: the action changes a value of the editor (not a button, nor a dialog box's control).
  using ActionHook = std::function<void(const ORKActionResult& result, bool edit)>;

  StdGuiDialogView(ORKDialog& root, StdGuiIcons& icons, QWidget* parent);
  ~StdGuiDialogView() override;

  void SetActionHook(ActionHook hook) { _Hook = std::move(hook); }
  // Asked before a dialog box's OK reaches the toolkit; false leaves the box as it is.
  using ConfirmHook = std::function<bool(ORKDlgDialog& box)>;
  void SetConfirmHook(ConfirmHook hook) { _Confirm = std::move(hook); }
  bool ConfirmOK(ORKDlgDialog& box) const override { return !_Confirm || _Confirm(box); }
  // Runs a person's action on object through its widget; ignored when that widget no longer
  // shows that object (a late signal from a widget being replaced).
  void Act(ORKDialog* object, QWidget* widget, const std::function<ORKActionResult()>& action,
           bool edit) override;
  // Brings the widgets in line with the toolkit.
  void Sync();

  QWidget* WidgetOf(const ORKDialog* object) const override;
  // The window of the dialog box shown last, or null.
  StdGuiDialogBox* OpenDialogBox() const;

 private:
  struct Entry {
    ORKDialog* Object;
    QWidget* Widget;
  };
  std::vector<const void*> Shape() const;
  void Build();
  void BuildChildren(ORKDialog& object, QWidget* widget, QGridLayout& grid);
  void Discard();
  bool InDialogBox(const ORKDialog* object) const;

  ORKDialog& _Root;
  StdGuiIcons& _Icons;
  ActionHook _Hook;
  ConfirmHook _Confirm;
  std::vector<Entry> _Entries;
  std::vector<const void*> _Shape;
  QWidget* _Content = nullptr;
  std::vector<StdGuiDialogBox*> _Boxes;
  bool _Acting = false;
  bool _Dying = false;
};
