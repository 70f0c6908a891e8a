// The window's edit actions: commit, OK, Apply and Revert, undo and redo, and the table's row
// menu (a new size from a row, its remove, its own panel) through the management panel.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTableView>
#include <algorithm>

#include "ORKDlgDialog.h"
#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgPushButton.h"
#include "ORKDlgSelectorList.h"
#include "ORKStandard.h"
#include "ORKUserActions.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdGuiDialogView.h"
#include "StdGuiMainWindow.h"
#include "StdGuiStandardTree.h"
#include "StdGuiTableView.h"
#include "StdHistory.h"
#include "StdNodeResolver.h"
#include "StdOpenStandard.h"
#include "StdSectionColumns.h"
#include "StdSectionTable.h"

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

void StdGuiMainWindow::AddEditActions(QMenu* edit) {
  // Each action is owned by the menu and calls back into this window. Undo and Redo are created
  // with no text here, while the find action gets its text through the returned pointer.
  auto editAction = [&](const char* name, const QKeySequence& keys, auto slot) {
    QAction* a = edit->addAction(QString());
    a->setObjectName(name);
    a->setShortcut(keys);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  _Undo = editAction("actionUndo", QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Undo(); });
  _Redo =
      editAction("actionRedo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { Redo(); });
  edit->addSeparator();
  editAction("actionFindInTree", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), [this] {
    _TreeFilter->setFocus(Qt::ShortcutFocusReason);
    _TreeFilter->selectAll();
  })->setText(tr("&Find a size in the tree"));
}

void StdGuiMainWindow::AddSizeActions(QMenu* size) {
  auto sizeAction = [&](const char* name, const QString& text, const QKeySequence& keys,
                        auto slot) {
    QAction* a = size->addAction(text);
    a->setObjectName(name);
    a->setShortcut(keys);
    connect(a, &QAction::triggered, this, slot);
  };
  sizeAction("actionAddSize", tr("&Add a size as a copy..."), QKeySequence(Qt::CTRL | Qt::Key_N),
             [this] { AddSize(); });
  sizeAction("actionRemoveSize", tr("&Remove the size..."), QKeySequence(Qt::CTRL | Qt::Key_Delete),
             [this] { RemoveSize(); });
  size->addSeparator();
  sizeAction("actionNextSection", tr("&Next section"), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
             [this] { StepSection(1); });
  sizeAction("actionPreviousSection", tr("&Previous section"),
             QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { StepSection(-1); });
}

// Opens the management table of the current section and returns the 0-based table row to act on,
// or -1 when there is no section or it cannot be opened. AddSize and RemoveSize both start here,
// so they work from a size's node as well as from the section itself.
int StdGuiMainWindow::OpenCurrentSection() {
  const std::string section = CurrentSection();
  if (section.empty()) {
    Error(tr("Select a hole section, or one of its sizes, first."));
    return -1;
  }
  // The row is read from the tree's address before SelectNode(section) runs, because selecting the
  // section may replace that address. An address that does not resolve leaves -1, and the table's
  // own row is used instead.
  int row = -1;
  try {
    StdNodeRef ref = StdNodeResolver::Resolve(_Open->Standard(), _Tree->CurrentAddress());
    // Row() counts from 1 and the table from 0, so the node of row 3 gives 2.
    if (ref.Node->GetKind() == ORKStandardObject::Kind::Row) row = ref.Node->Row() - 1;
  } catch (const StdEditError&) {
  }
  if (!SelectNode(section) || !_TablePane) return -1;
  // The view's row goes through SourceRow, since the row on screen need not be the row in the
  // table. A negative result, as with no current cell, becomes the first row.
  if (row < 0) row = std::max(0, _TablePane->SourceRow(_TablePane->View()->currentIndex().row()));
  _TablePane->ShowRow(row);
  return row;
}

bool StdGuiMainWindow::AddSize() {
  const int row = OpenCurrentSection();
  return row >= 0 && NewSizeFrom(row);
}

bool StdGuiMainWindow::RemoveSize() {
  const int row = OpenCurrentSection();
  return row >= 0 && RemoveRow(row);
}

// Goes to the nearest section before or after the current one that has a panel, and does not wrap:
// past either end it returns false and the selection stays.
bool StdGuiMainWindow::StepSection(int by) {
  ORKStandard& standard = _Open->Standard();
  ORKStandardValue& values = *standard.Values();
  const int count = values.SectionCount();
  const std::string current = CurrentSection();
  // With no current section the start lies just outside the list, so the first step lands on an
  // end. Of 4 sections, by = 1 starts at -1 and tries 0, while by = -1 starts at 4 and tries 3.
  int at = current.empty() ? (by > 0 ? -1 : count) : values.FindSection(current);
  for (at += by; at >= 0 && at < count; at += by) {
    ORKStandardObject* node = standard.FindNode(values.SectionName(at));
    ORKString lateType;
    // Sections without a node, a late type or a panel for that type are stepped over, as there
    // would be nothing to open.
    if (!node || FAILED(node->GetLateType(lateType))) continue;
    if (StdSectionColumns::PanelOf(lateType.Str()).empty()) continue;
    return SelectNode(values.SectionName(at).ConvertToUTF8());
  }
  return false;
}

// The 0-based rows of the open table touched by the last history step. No value means the change
// cannot be narrowed to rows, so the whole table must be refreshed; an empty list means that only
// cells of other sections changed.
std::optional<std::vector<int>> StdGuiMainWindow::ChangedRows() const {
  if (!_TablePane) return std::nullopt;
  std::vector<int> rows;
  for (const StdHistoryChange& c : _Open->History().LastChanges()) {
    if (c.What != StdHistoryChange::Kind::Cell) return std::nullopt;
    // History rows count from 1. Two changed cells in row 4 put 3 in the list twice.
    if (c.Section == _TablePane->Table().Section()) rows.push_back(c.Row - 1);
  }
  return rows;
}

// Brings the tree, panel, table and status bar up to date after the standard changed outside the
// panel's own commit. An empty text leaves the status bar message alone.
void StdGuiMainWindow::AfterChange(const QString& said) {
  _Tree->Refresh();
  // The open panel shows what the standard holds now (Reopen rebuilds it, and the table). A
  // section's management panel shows only whether it has two rows or more: while its row count
  // holds, the table's changed rows are all there is to show again.
  const std::optional<std::vector<int>> rows = ChangedRows();
  const bool panelHolds = _TablePane && _TablePane->Table().Address() == _Session->Node() &&
                          _TablePane->Table().RowCount() == _PanelRows;
  // While _Dirty is set the panel is not reopened, because rebuilding it would lose values typed
  // but not yet committed.
  if (_View && !_Dirty && !panelHolds) {
    Reopen();
  } else if (_TablePane) {
    _TablePane->Refresh(rows ? &*rows : nullptr);
    ShowRowDrawing();
  }
  if (!said.isEmpty()) statusBar()->showMessage(said, 8000);
  Refresh();
}

bool StdGuiMainWindow::Undo() { return Replay(false); }

bool StdGuiMainWindow::Redo() { return Replay(true); }

// Runs undo or redo. The editor is settled first because answering Yes there commits, which can
// change what the history is able to undo or redo; only then is the history asked.
bool StdGuiMainWindow::Replay(bool forward) {
  StdHistory& history = _Open->History();
  if (!ConfirmEditor() || !(forward ? history.CanRedo() : history.CanUndo())) return false;
  // The text is taken before the step, since afterwards the history's undo and redo texts describe
  // other steps.
  const QString text = Q(forward ? history.RedoText() : history.UndoText());
  if (!(forward ? history.Redo() : history.Undo())) {
    Error(tr("The %1 could not be finished: the standard ran out of memory. The history was "
             "cleared; check the standard before saving.")
              .arg(forward ? tr("redo") : tr("undo")));
    // A step that failed may have changed part of the standard, so the views are refreshed all the
    // same.
    AfterChange(QString());
    return false;
  }
  AfterChange((forward ? tr("Redone: %1") : tr("Undone: %1")).arg(text));
  return true;
}

// Asks before a size is removed; false stops the removal. Any other box passes without a question,
// being recognised by a missing list or by the presence of a name editor.
bool StdGuiMainWindow::ConfirmRemove(ORKDlgDialog& box) {
  // The remove box of the management panel: a list of sizes and no name to type.
  auto* list = dynamic_cast<ORKDlgSelectorList*>(ORKUserActions::Find(&box, "ListStd"));
  if (!list || dynamic_cast<ORKDlgEditor*>(ORKUserActions::Find(&box, "Editor"))) return true;
  int line = -1;
  // With no line selected there is no size to name in the question, so the box is left to deal
  // with the press itself.
  if (list->GetSelect(&line, 1) < 1 || line < 0) return true;
  const QString size = Q(list->GetLine(line).ConvertToUTF8());
  const auto answer =
      QMessageBox::question(this, tr("Remove %1?").arg(size),
                            tr("Remove the size %1 from %2? Edit \u2192 Undo brings it back.")
                                .arg(size, Q(_Session->Node())),
                            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
  return answer == QMessageBox::Yes;
}

bool StdGuiMainWindow::OpenRow(int row) {
  if (!_TablePane) return false;
  return SelectNode(_TablePane->Table().RowAddress(row));
}

// Presses a button of the management panel and picks the given row in the box it opens. The three
// results build on each other: Picked needs Box, and Box needs Pressed, so callers can tell how
// far it got.
StdGuiMainWindow::RowBox StdGuiMainWindow::OpenBoxOnRow(const char* button, int row) {
  RowBox r;
  if (!_TablePane || !_View || ReadOnly()) return r;
  auto* press = dynamic_cast<ORKDlgPushButton*>(ORKUserActions::Find(_Session->Editor(), button));
  r.Pressed = press && ORKUserActions::Click(press);
  r.Box = r.Pressed ? _Session->OpenDialogBox() : nullptr;
  auto* list =
      r.Box ? dynamic_cast<ORKDlgSelectorList*>(ORKUserActions::Find(r.Box, "ListStd")) : nullptr;
  // The table row is used directly as the line number, so the box must list the sizes in the
  // table's source order. A row past the end of the list leaves Picked false.
  r.Picked = list && row < list->GetLineCount() && ORKUserActions::Pick(list, row);
  return r;
}

// True means that the add box is open, not that a size was added: the box stays up for the user to
// finish.
bool StdGuiMainWindow::NewSizeFrom(int row) {
  // The management panel's own add, with the row chosen as the one to copy.
  const RowBox r = OpenBoxOnRow("CreateButton", row);
  if (!r.Pressed) return false;
  _View->Sync();
  return r.Box != nullptr;
}

bool StdGuiMainWindow::RemoveRow(int row) {
  const RowBox r = OpenBoxOnRow("DeleteButton", row);
  if (!r.Pressed) return false;
  ORKDlgDialog* box = r.Box;
  // The name is read while the row still exists, as the closing message needs it after the
  // removal.
  const std::string name = _TablePane->Table().RowName(row);
  bool done = false;
  if (r.Picked && ConfirmRemove(*box)) {
    // Begin and Commit enclose the press, so the removal is recorded in the history and can be
    // undone.
    _Open->History().Begin();
    done = static_cast<bool>(ORKUserActions::PressOK(box));
    _Open->History().Commit();
  }
  // A box still open here was not picked, not confirmed or not accepted. It is cancelled so that
  // it does not stay over the panel.
  if (ORKDlgDialog* left = _Session->OpenDialogBox()) ORKUserActions::PressCancel(left);
  _View->Sync();
  if (done) AfterChange(tr("removed %1").arg(Q(name)));
  return done;
}

// Writes the panel's values to the standard as one history step and shows the panel again. Returns
// false, with the error shown and _Dirty untouched, when the session refuses the values.
bool StdGuiMainWindow::Commit() {
  // The session builds the panel again after a commit; the widgets of the old one go first.
  if (_View) {
    delete _View;
    _View = nullptr;
  }
  StdHistory& history = _Open->History();
  StdCommitOutcome done;
  try {
    history.Begin();
    done = _Session->Commit();
    history.Commit();
  } catch (const StdEditError& e) {
    // The history step is closed on failure too, so that the Begin above is not left open for the
    // next change.
    history.Commit();
    // The view was deleted above, so the panel has to be shown again even though nothing was
    // committed.
    ShowEditor(QString());
    Error(Q(e.what()));
    return false;
  }
  _Dirty = false;
  QString changes;
  for (const std::string& c : done.Changes) changes += (changes.isEmpty() ? "" : ", ") + Q(c);
  statusBar()->showMessage(
      tr("committed %1 (%2)").arg(Q(done.Name), changes.isEmpty() ? tr("no change") : changes),
      8000);
  QString warnings;
  for (const std::string& w : done.Warnings) warnings += (warnings.isEmpty() ? "" : "\n") + Q(w);
  _Warnings->setText(warnings);
  if (_TablePane) _TablePane->Refresh();
  _Tree->Refresh();
  ShowEditor(QString());
  return true;
}

// True means the caller may go on: nothing was pending, the commit succeeded, or the user gave the
// changes up. Cancel and a failed commit both return false.
bool StdGuiMainWindow::ConfirmEditor() {
  if (!_Dirty || !_View || ReadOnly()) return true;
  const auto answer = QMessageBox::question(
      this, tr("Commit the changes?"),
      tr("The values of %1 were changed. Commit them to the standard?").arg(Q(_Session->Name())),
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (answer == QMessageBox::Cancel) return false;
  if (answer == QMessageBox::Yes) return Commit();
  // Clearing the flag lets a following AfterChange reopen the panel from the standard.
  _Dirty = false;
  return true;
}

// A failed commit returns early, so the editor stays open with its error. On success the editor is
// closed and the tree's selection cleared.
void StdGuiMainWindow::Ok() {
  if (!_View || !Commit()) return;
  CloseEditor();
  _Tree->SetCurrentAddress(std::string());
  ShowEditor(tr("Select a node of the standard to edit it."));
}

void StdGuiMainWindow::Apply() {
  // The commit builds the editor anew, so it shows what the standard now holds.
  if (_View) Commit();
}

void StdGuiMainWindow::Revert() {
  if (_View) Reopen();
}
