/*
 * Builds an application-modal window around an empty grid and turns each way of answering it into
 * one callback. It never hides itself, so the window and the toolkit's dialog box cannot disagree.
 */
#include "StdGuiDialogBox.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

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
  column->addWidget(_Buttons);
  // The buttons report straight to the callback and do not pass through accept or reject.
  connect(_Buttons, &QDialogButtonBox::accepted, this, [this] { _OnPress(Press::OK); });
  connect(_Buttons, &QDialogButtonBox::rejected, this, [this] { _OnPress(Press::Cancel); });
}

void StdGuiDialogBox::SetOKEnabled(bool on) {
  _Buttons->button(QDialogButtonBox::Ok)->setEnabled(on);
}

// QDialog's own version would hide the window at once.
void StdGuiDialogBox::reject() { _OnPress(Press::Cancel); }
void StdGuiDialogBox::accept() { _OnPress(Press::OK); }

void StdGuiDialogBox::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window up until the callback's owner hides it.
  event->ignore();
  _OnPress(Press::Close);
}
