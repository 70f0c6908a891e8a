/*
 * Builds the box and turns each way of answering it into a Press for the callback. Nothing here
 * hides the window: the overrides replace the QDialog behaviour that would, so the callback's
 * owner must do it.
 */
#include "StdGuiDialogBox.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The callback has to be set, since it is called without a check.
StdGuiDialogBox::StdGuiDialogBox(QWidget* parent, std::function<void(Press)> onPress)
    : QDialog(parent), _OnPress(std::move(onPress)) {
  setWindowModality(Qt::ApplicationModal);
  auto* column = new QVBoxLayout(this);
  auto* body = new QWidget(this);
  _Grid = new QGridLayout(body);
  column->addWidget(body, 1);
  _Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  _Buttons->button(QDialogButtonBox::Ok)->setObjectName("DialogOK");
  _Buttons->button(QDialogButtonBox::Cancel)->setObjectName("DialogCancel");
  // Enter confirms what was typed; a disabled OK takes it to nothing rather than to Cancel.
  _Buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  // Buttons in a QDialog are autoDefault, so a focused Cancel would otherwise take Enter.
  _Buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
  _Body = body;
  column->addWidget(_Buttons);
  connect(_Buttons, &QDialogButtonBox::accepted, this, [this] { _OnPress(Press::OK); });
  connect(_Buttons, &QDialogButtonBox::rejected, this, [this] { _OnPress(Press::Cancel); });
}

void StdGuiDialogBox::SetOKEnabled(bool on) {
  _Buttons->button(QDialogButtonBox::Ok)->setEnabled(on);
}

void StdGuiDialogBox::reject() { _OnPress(Press::Cancel); }
void StdGuiDialogBox::accept() { _OnPress(Press::OK); }

void StdGuiDialogBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The name to type comes first; without one, the first field that takes the keyboard.
  QWidget* first = nullptr;
  // Searches the body only, which keeps OK and Cancel out. The search goes down through nested
  // widgets, so the line edit inside a spin box counts too.
  for (QLineEdit* edit : _Body->findChildren<QLineEdit*>())
    if (edit->isEnabled() && !edit->isReadOnly()) {
      first = edit;
      break;
    }
  if (!first)
    for (QWidget* w : _Body->findChildren<QWidget*>())
      if (w->isEnabled() && w->focusPolicy() & Qt::TabFocus) {
        first = w;
        break;
      }
  // With the Tab reason a line edit selects its text, so typing replaces it.
  if (first) first->setFocus(Qt::TabFocusReason);
}

void StdGuiDialogBox::closeEvent(QCloseEvent* event) {
  // An accepted close event would hide the window before the owner has decided.
  event->ignore();
  _OnPress(Press::Close);
}
