// The window's file actions: open, save, save as, the questions before a change is lost, and a
// file changed on disk under a save.
#include <QCloseEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include "StdEditError.h"
#include "StdGuiMainWindow.h"
#include "StdGuiStandardTree.h"
#include "StdOpenStandard.h"

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

void StdGuiMainWindow::AddFileActions(QMenu* file) {
  auto action = [&](const char* name, const QString& text, const QKeySequence& keys, auto slot) {
    QAction* a = file->addAction(text);
    a->setObjectName(name);
    a->setShortcut(keys);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  action("actionOpen", tr("&Open..."), QKeySequence::Open, [this] {
    const QString path = ChooseStandard(false, _FilePath);
    // A hook, when set, replaces OpenFile altogether, including the questions OpenFile asks before
    // it drops the current standard.
    if (!path.isEmpty()) _Hooks.Open ? _Hooks.Open(path) : OpenFile(path);
  });
  action("actionSave", tr("&Save"), QKeySequence::Save, [this] { Save(); });
  action("actionSaveAs", tr("Save &As..."), QKeySequence::SaveAs, [this] {
    const QString path = ChooseStandard(true, _FilePath);
    if (!path.isEmpty()) SaveAs(path);
  });
  file->addSeparator();
  AddDataActions(file);
  file->addSeparator();
  action("actionClose", tr("&Close"), QKeySequence::Close, [this] {
    // Without a hook, close() leads to closeEvent, which asks about pending changes. With one,
    // nothing is asked here and the hook decides what happens.
    if (_Hooks.Close)
      _Hooks.Close();
    else
      close();
  });
  action("actionQuit", tr("&Quit"), QKeySequence::Quit, [this] {
    if (_Hooks.Quit)
      _Hooks.Quit();
    else
      close();
  });
}

// True means the caller may go on. Each caller in this file runs ConfirmEditor first, so values
// committed there already count as unsaved here.
bool StdGuiMainWindow::ConfirmStandard(const QString& before) {
  if (!Unsaved()) return true;
  const auto answer = QMessageBox::question(
      this, tr("Save the changes?"),
      tr("%1 has changes that are not saved. Save them before %2?")
          .arg(_FilePath.isEmpty() ? Q(_Open->Label()) : _FilePath, before),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Cancel) return false;
  // A save that fails or is cancelled returns false, which also stops the open or close that
  // asked.
  if (answer == QMessageBox::Save) return Save();
  return true;
}

// Settles the panel's pending values first, so that those the user commits are part of what is
// written.
bool StdGuiMainWindow::SaveAs(const QString& path) {
  if (!ConfirmEditor()) return false;
  try {
    _Open->SaveTo(path.toStdString(), true);
  } catch (const StdEditError& e) {
    // The choice to reload or save elsewhere is given only when writing over the window's own file
    // after it changed on disk. Any other failure just shows its error.
    if (path == _FilePath && !_Open->ChangedOnDisk().empty()) return ChangedOnDisk();
    Error(Q(e.what()));
    return false;
  }
  // The path moves only after the write succeeded, so a failed save leaves later saves aimed at
  // the old file.
  _FilePath = path;
  statusBar()->showMessage(tr("Saved %1").arg(path), 5000);
  Refresh();
  return true;
}

bool StdGuiMainWindow::Save() {
  if (!_FilePath.isEmpty()) return SaveAs(_FilePath);
  // The bundled standard has no file of its own to write over.
  const QString path = ChooseStandard(true, QString());
  return !path.isEmpty() && SaveAs(path);
}

// Returns the chosen path, or an empty one when the user cancels the file dialog. A _Chooser, when
// set, answers in place of the dialogs.
QString StdGuiMainWindow::ChooseStandard(bool forSaving, const QString& current) {
  if (_Chooser) return _Chooser(forSaving, current);
  const QString types = tr("Standards (*.json);;All files (*)");
  return forSaving ? QFileDialog::getSaveFileName(this, tr("Save the standard as"), current, types)
                   : QFileDialog::getOpenFileName(this, tr("Open a standard"), current, types);
}

// Called from SaveAs, so its result means "saved": true only when the standard was written to
// another file. Reloading returns false as well, which stops a close or open that was waiting for
// the save.
bool StdGuiMainWindow::ChangedOnDisk() {
  QMessageBox box(QMessageBox::Warning, tr("The file changed on disk"),
                  tr("%1 was changed by someone else since it was opened (%2). Reload it, "
                     "dropping the changes made here, or save them elsewhere?")
                      .arg(_FilePath, Q(_Open->ChangedOnDisk())),
                  QMessageBox::Reset | QMessageBox::Save | QMessageBox::Cancel, this);
  box.button(QMessageBox::Reset)->setText(tr("Reload"));
  box.button(QMessageBox::Save)->setText(tr("Save Elsewhere..."));
  box.setDefaultButton(QMessageBox::Cancel);
  const int answer = box.exec();
  if (answer == QMessageBox::Save) {
    const QString other = ChooseStandard(true, _FilePath);
    // Choosing the same file again is turned down, as it would overwrite the changes found on
    // disk. With a different path, SaveAs cannot come back to this question.
    return !other.isEmpty() && other != _FilePath && SaveAs(other);
  }
  if (answer != QMessageBox::Reset) return false;
  DropTable();  // it reads the standard the reload replaces
  CloseEditor();
  try {
    _Open->Reload();
  } catch (const StdEditError& e) {
    Error(Q(e.what()));
  }
  // The tree is filled again because its nodes belonged to the standard held before the reload.
  _Tree->Show(_Open->Standard(), true);
  ShowEditor(tr("Reloaded %1: select a node of the standard to edit it.").arg(_FilePath));
  return false;
}

// Reads the file into a local object and adopts it only once that worked, so a file that cannot be
// read leaves the current standard open.
bool StdGuiMainWindow::OpenFile(const QString& path) {
  if (!ConfirmEditor() || !ConfirmStandard(tr("opening %1").arg(path))) return false;
  std::unique_ptr<StdOpenStandard> open;
  try {
    open = StdOpenStandard::OpenFile(path.toStdString());
  } catch (const StdEditError& e) {
    Error(Q(e.what()));
    return false;
  }
  Adopt(std::move(open), path);
  return true;
}

bool StdGuiMainWindow::ConfirmClose() {
  return ConfirmEditor() && ConfirmStandard(tr("closing it"));
}

void StdGuiMainWindow::closeEvent(QCloseEvent* event) {
  // The order matters: a commit in the first question can create the unsaved change the second one
  // asks about. Ignoring the event keeps the window open.
  if (ConfirmEditor() && ConfirmStandard(tr("quitting")))
    event->accept();
  else
    event->ignore();
}
