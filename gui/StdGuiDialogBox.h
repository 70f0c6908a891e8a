#pragma once
// The window of a toolkit dialog box: its controls over an OK and a Cancel button. The buttons,
// Escape and the window's close button only tell the toolkit; whether the window goes is the
// toolkit's owner's decision, which the view follows. It opens with the focus on its first text
// field (else its first field), Enter presses OK when OK is enabled and never Cancel.
#include <QDialog>
#include <functional>

class QDialogButtonBox;
class QGridLayout;

class StdGuiDialogBox : public QDialog {
 public:
  enum class Press { OK, Cancel, Close };
  StdGuiDialogBox(QWidget* parent, std::function<void(Press)> onPress);

  QGridLayout* Grid() const { return _Grid; }
  void SetOKEnabled(bool on);

  void reject() override;  // Escape
  void accept() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  std::function<void(Press)> _OnPress;
  QGridLayout* _Grid;
  QWidget* _Body;
  QDialogButtonBox* _Buttons;
};
