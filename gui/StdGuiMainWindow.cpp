#include "StdGuiMainWindow.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <cstdio>
#include <sstream>

#include "ORKDlgDialog.h"
#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgPushButton.h"
#include "ORKDlgSelectorList.h"
#include "ORKIStandardUserFrame.h"
#include "ORKVar.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdGuiDialogView.h"
#include "StdGuiMessages.h"
#include "StdGuiRowDrawing.h"
#include "StdGuiStandardTree.h"
#include "StdGuiTableModel.h"
#include "StdGuiTableView.h"
#include "StdGuiTreeFilter.h"
#include "StdHistory.h"
#include "StdHoleRowReader.h"
#include "StdNodeInfo.h"
#include "StdOpenStandard.h"
#include "StdSectionColumns.h"
#include "StdSectionTable.h"

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Disabled text at the contrast of normal text: a read-only standard is read, not greyed out.
void KeepContrast(QWidget& widget) {
  QPalette p = widget.palette();
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
  widget.setPalette(p);
}

QString NodeText(const StdOpenStandard& open, const ORKStandardObject& node) {
  std::ostringstream info;
  StdNodeInfo::Print(info, open, node);
  return QString::fromStdString(info.str());
}

// A refusal in a person's words: "disabled", not the toolkit's "insensitive".
std::string Readable(std::string message) {
  std::size_t said = message.find(" refused: ");
  if (said != std::string::npos && message.find(' ') == said) message = message.substr(said + 10);
  for (std::size_t at = message.find("insensitive"); at != std::string::npos;
       at = message.find("insensitive", at))
    message.replace(at, 11, "disabled");
  return message;
}

// The editor commits only when its frame answers ORKIStandardUserFrame.
bool HasUserFrame(ORKDlgFrame* panel) {
  if (!panel) return false;
  void* out = nullptr;
  HRESULT hr = panel->QueryInterface(ORKIStandardUserFrame::ClassId(), &out);
  auto frame = ORKVar<ORKIStandardUserFrame>::Adopt(static_cast<ORKIStandardUserFrame*>(out));
  return SUCCEEDED(hr) && frame;
}
}  // namespace

StdGuiMainWindow::StdGuiMainWindow(std::unique_ptr<StdOpenStandard> open, QWidget* parent)
    : QMainWindow(parent), _Messages(std::make_unique<StdGuiMessages>(this)) {
  BuildWindow();
  const QString path = Q(open->Path());
  Adopt(std::move(open), path);
}

StdGuiMainWindow::~StdGuiMainWindow() {
  // The widgets go before the toolkit objects they show, the editor before its standard.
  DropTable();
  CloseEditor();
  _Session.reset();
  _Open.reset();
}

void StdGuiMainWindow::BuildWindow() {
  auto* splitter = new QSplitter(this);
  auto* left = new QWidget(splitter);
  auto* leftColumn = new QVBoxLayout(left);
  leftColumn->setContentsMargins(0, 0, 0, 0);
  _TreeFilter = new QLineEdit(left);
  _TreeFilter->setObjectName("TreeFilter");
  _TreeFilter->setPlaceholderText(tr("Find a size (Ctrl+Shift+F)"));
  _TreeFilter->setAccessibleName(tr("Find a size"));
  _TreeFilter->setClearButtonEnabled(true);
  leftColumn->addWidget(_TreeFilter);
  _Tree = new StdGuiStandardTree(left);
  leftColumn->addWidget(_Tree, 1);
  connect(_TreeFilter, &QLineEdit::textChanged, this,
          [this](const QString& text) { StdGuiTreeFilter::Apply(*_Tree, text); });
  connect(_Tree, &QTreeWidget::currentItemChanged, this, [this] { OnTreeSelection(); });

  auto* right = new QWidget(splitter);
  auto* column = new QVBoxLayout(right);
  _Placeholder = new QLabel(right);
  _Placeholder->setObjectName("EditorPlaceholder");
  _Placeholder->setAlignment(Qt::AlignCenter);
  _Placeholder->setWordWrap(true);
  column->addWidget(_Placeholder, 1);
  _EditorArea = new QScrollArea(right);
  _EditorArea->setObjectName("EditorArea");
  _EditorArea->setWidgetResizable(true);
  column->addWidget(_EditorArea, 1);
  // The panel at its natural height and, under its picture of the kind, the row itself: they
  // scroll together, so neither squeezes the other.
  auto* content = new QWidget(_EditorArea);
  _EditorColumn = new QVBoxLayout(content);
  _EditorColumn->setContentsMargins(0, 0, 0, 0);
  _RowDrawing = new StdGuiRowDrawing(content);
  _EditorColumn->addWidget(_RowDrawing, 0, Qt::AlignRight | Qt::AlignTop);
  _EditorColumn->addStretch(1);
  _EditorArea->setWidget(content);
  _TableArea = new QWidget(right);
  _TableArea->setObjectName("TableArea");
  // The table, and at its right the drawing of its current row.
  (new QHBoxLayout(_TableArea))->setContentsMargins(0, 0, 0, 0);
  _TableArea->hide();
  column->addWidget(_TableArea, 3);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  auto button = [&](const char* name, const QString& text, void (StdGuiMainWindow::*slot)()) {
    auto* b = new QPushButton(text, right);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, slot);
    buttons->addWidget(b);
    return b;
  };
  _OK = button("OKButton", tr("OK"), &StdGuiMainWindow::Ok);
  _Apply = button("ApplyButton", tr("Apply"), &StdGuiMainWindow::Apply);
  _Revert = button("RevertButton", tr("Revert"), &StdGuiMainWindow::Revert);
  _Warnings = new QLabel(right);
  _Warnings->setObjectName("CheckWarnings");
  _Warnings->setAccessibleName(tr("Check warnings"));
  _Warnings->setWordWrap(true);
  column->addWidget(_Warnings);
  column->addLayout(buttons);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({280, 900});
  setCentralWidget(splitter);

  QMenu* file = menuBar()->addMenu(tr("&File"));
  auto action = [&](const char* name, const QString& text, const QKeySequence& keys, auto slot) {
    QAction* a = file->addAction(text);
    a->setObjectName(name);
    a->setShortcut(keys);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  action("actionOpen", tr("&Open..."), QKeySequence::Open, [this] {
    const QString path =
        _Chooser ? _Chooser(false, _FilePath)
                 : QFileDialog::getOpenFileName(this, tr("Open a standard"), _FilePath,
                                                tr("Standards (*.json);;All files (*)"));
    if (!path.isEmpty()) OpenFile(path);
  });
  action("actionSave", tr("&Save"), QKeySequence::Save, [this] { Save(); });
  action("actionSaveAs", tr("Save &As..."), QKeySequence::SaveAs, [this] {
    const QString path =
        _Chooser ? _Chooser(true, _FilePath)
                 : QFileDialog::getSaveFileName(this, tr("Save the standard as"), _FilePath,
                                                tr("Standards (*.json);;All files (*)"));
    if (!path.isEmpty()) SaveAs(path);
  });
  file->addSeparator();
  AddDataActions(file);
  file->addSeparator();
  action("actionQuit", tr("&Quit"), QKeySequence::Quit, [this] { close(); });

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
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
  statusBar();
  resize(1280, 820);
}

void StdGuiMainWindow::Adopt(std::unique_ptr<StdOpenStandard> open, const QString& path) {
  DropTable();
  CloseEditor();
  _Session.reset();
  _Open = std::move(open);
  const std::string holder = _Open->Lock();
  _Session = std::make_unique<StdEditorSession>(*_Open);
  _SavedText = _Open->CurrentText();
  _FilePath = path;
  _Tree->clear();
  _Tree->Show(_Open->Standard());
  ShowEditor(tr("Select a node of the standard to edit it."));
  if (!holder.empty())
    statusBar()->showMessage(tr("%1 is also open in %2: if it saves first, saving here is refused.")
                                 .arg(path, Q(holder)));
}

bool StdGuiMainWindow::ReadOnly() const { return _Open && _Open->Document().ReadOnly; }

bool StdGuiMainWindow::Unsaved() const { return _Open && _Open->CurrentText() != _SavedText; }

void StdGuiMainWindow::Error(const QString& what) {
  QMessageBox::warning(this, tr("stdedit"), what);
}

void StdGuiMainWindow::CloseEditor() {
  // The editor's view, or the Units node's editor; the row drawing stays.
  delete _View;
  _View = nullptr;
  delete _UnitsEditor;
  _UnitsEditor = nullptr;
  if (_Session) _Session->Close();
  _RowDrawing->Show(std::nullopt);
  _Dirty = false;
  _Commits = false;
  if (_Warnings) _Warnings->clear();
}

void StdGuiMainWindow::ShowEditor(const QString& why) {
  if (_Session->HasEditor()) {
    _View = new StdGuiDialogView(*_Session->Editor(), _Icons, nullptr);
    _View->setObjectName("EditorView");
    _View->SetActionHook([this](const ORKActionResult& result, bool edit) {
      // Each action's message replaces the last one's: an old refusal does not linger.
      statusBar()->clearMessage();
      if (!result)
        statusBar()->showMessage(Q(Readable(result.Message)), 8000);
      else if (edit)
        _Dirty = true;
      // Buttons and dialog boxes may have changed the standard's rows: one step each.
      if (!edit) {
        StdHistory& history = _Open->History();
        const std::size_t done = history.Done();
        history.Checkpoint();
        // A remove through the panel's own dialog box is told like one from the table's menu.
        const std::string step = history.Done() > done ? history.UndoText() : std::string();
        if (step.rfind("removal of ", 0) == 0)
          statusBar()->showMessage(tr("removed %1").arg(Q(step.substr(11))), 8000);
        _Tree->Show(_Open->Standard());
        if (_TablePane) _TablePane->Refresh();
      }
      ShowRowDrawing();
      Refresh();
    });
    _View->SetConfirmHook([this](ORKDlgDialog& box) { return ConfirmRemove(box); });
    // A read-only standard shows everything and takes nothing, at the contrast of normal text.
    _View->setEnabled(!ReadOnly());
    if (ReadOnly()) KeepContrast(*_View);
    _EditorColumn->insertWidget(0, _View);
    _Commits = HasUserFrame(_Session->Editor());
  }
  // A node with no editor of its own shows what it holds.
  const bool info = !_Session->HasEditor() && _Session->NodeObject() && why.isEmpty();
  _Placeholder->setText(info ? NodeText(*_Open, *_Session->NodeObject()) : why);
  _Placeholder->setAlignment(info ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
  _Placeholder->setVisible(!_View);
  _EditorArea->setVisible(_View != nullptr);
  ShowTable();
  ShowRowDrawing();
  Refresh();
}

void StdGuiMainWindow::ShowRowDrawing() {
  std::optional<StdHoleRow> row = _View ? StdHoleRowReader::Read(*_Session) : std::nullopt;
  // A section's table: the row of its current cell, as stored.
  if (!row && _View && _TablePane) {
    const QModelIndex at = _TablePane->View()->currentIndex();
    if (at.isValid())
      row = StdHoleRowReader::ReadStored(_Open->Standard(), _TablePane->Table(),
                                         _Session->LateType(), _TablePane->SourceRow(at.row()));
  }
  // Under the panel's picture, or beside the table.
  QBoxLayout* home = _TablePane ? static_cast<QBoxLayout*>(_TableArea->layout()) : _EditorColumn;
  if (home->indexOf(_RowDrawing) < 0) {
    if (_TablePane)
      home->addWidget(_RowDrawing, 0, Qt::AlignTop);
    else
      home->insertWidget(home->count() - 1, _RowDrawing, 0, Qt::AlignRight | Qt::AlignTop);
  }
  _RowDrawing->Show(row);
}

void StdGuiMainWindow::DropTable() {
  delete _TablePane;  // before the standard and sessions its table reads
  _TablePane = nullptr;
  if (_TableArea) _TableArea->hide();
}

void StdGuiMainWindow::ShowTable() {
  const bool holeSection = _View && !StdSectionColumns::PanelOf(_Session->LateType()).empty();
  if (!holeSection) return DropTable();
  if (_TablePane && _TablePane->Table().Address() == _Session->Node()) {
    _TablePane->Refresh();
    return;
  }
  DropTable();
  try {
    _TablePane = new StdGuiTableView(*_Open, _Session->Node(), _TableArea);
  } catch (const StdEditError& e) {
    statusBar()->showMessage(Q(e.what()), 8000);
    return;
  }
  static_cast<QBoxLayout*>(_TableArea->layout())->insertWidget(0, _TablePane, 1);
  connect(_TablePane->View()->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { ShowRowDrawing(); });
  _TablePane->SetActions({[this](int row) { NewSizeFrom(row); },
                          [this](int row) { RemoveRow(row); }, [this](int row) { OpenRow(row); }});
  _TablePane->Model().SetListener([this](const QString& refused) {
    if (!refused.isEmpty()) Error(refused);
    AfterChange(QString());
  });
  _TableArea->show();
}

void StdGuiMainWindow::AfterChange(const QString& said) {
  // The open panel shows what the standard holds now (Reopen rebuilds it, and the table).
  _Tree->Show(_Open->Standard());
  if (_View && !_Dirty)
    Reopen();
  else if (_TablePane)
    _TablePane->Refresh();
  if (!said.isEmpty()) statusBar()->showMessage(said, 8000);
  Refresh();
}

bool StdGuiMainWindow::Undo() {
  StdHistory& history = _Open->History();
  if (!ConfirmEditor() || !history.CanUndo()) return false;
  const QString text = Q(history.UndoText());
  if (!history.Undo()) {
    Error(
        tr("The undo could not be finished: the standard ran out of memory. The history was "
           "cleared; check the standard before saving."));
    AfterChange(QString());
    return false;
  }
  AfterChange(tr("Undone: %1").arg(text));
  return true;
}

bool StdGuiMainWindow::Redo() {
  StdHistory& history = _Open->History();
  if (!ConfirmEditor() || !history.CanRedo()) return false;
  const QString text = Q(history.RedoText());
  if (!history.Redo()) {
    Error(
        tr("The redo could not be finished: the standard ran out of memory. The history was "
           "cleared; check the standard before saving."));
    AfterChange(QString());
    return false;
  }
  AfterChange(tr("Redone: %1").arg(text));
  return true;
}

bool StdGuiMainWindow::ConfirmRemove(ORKDlgDialog& box) {
  // The remove box of the management panel: a list of sizes and no name to type.
  auto* list = dynamic_cast<ORKDlgSelectorList*>(ORKUserActions::Find(&box, "ListStd"));
  if (!list || dynamic_cast<ORKDlgEditor*>(ORKUserActions::Find(&box, "Editor"))) return true;
  int line = -1;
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

bool StdGuiMainWindow::NewSizeFrom(int row) {
  if (!_TablePane || !_View || ReadOnly()) return false;
  // The management panel's own add, with the row chosen as the one to copy.
  auto* create =
      dynamic_cast<ORKDlgPushButton*>(ORKUserActions::Find(_Session->Editor(), "CreateButton"));
  if (!create || !ORKUserActions::Click(create)) return false;
  ORKDlgDialog* box = _Session->OpenDialogBox();
  auto* list =
      box ? dynamic_cast<ORKDlgSelectorList*>(ORKUserActions::Find(box, "ListStd")) : nullptr;
  if (list && row < list->GetLineCount()) ORKUserActions::Pick(list, row);
  _View->Sync();
  return box != nullptr;
}

bool StdGuiMainWindow::RemoveRow(int row) {
  if (!_TablePane || !_View || ReadOnly()) return false;
  auto* remove =
      dynamic_cast<ORKDlgPushButton*>(ORKUserActions::Find(_Session->Editor(), "DeleteButton"));
  if (!remove || !ORKUserActions::Click(remove)) return false;
  ORKDlgDialog* box = _Session->OpenDialogBox();
  auto* list =
      box ? dynamic_cast<ORKDlgSelectorList*>(ORKUserActions::Find(box, "ListStd")) : nullptr;
  const std::string name = _TablePane->Table().RowName(row);
  bool done = false;
  if (list && row < list->GetLineCount() && ORKUserActions::Pick(list, row) &&
      ConfirmRemove(*box)) {
    _Open->History().Begin();
    done = static_cast<bool>(ORKUserActions::PressOK(box));
    _Open->History().Commit();
  }
  if (ORKDlgDialog* left = _Session->OpenDialogBox()) ORKUserActions::PressCancel(left);
  _View->Sync();
  if (done) AfterChange(tr("removed %1").arg(Q(name)));
  return done;
}

void StdGuiMainWindow::Refresh() {
  const QString label = _FilePath.isEmpty() ? Q(_Open->Label()) : _FilePath;
  setWindowTitle(
      QString("%1%2[*] - stdedit").arg(label, ReadOnly() ? tr(" (read-only)") : QString()));
  setWindowModified(Unsaved() || _Dirty);
  const StdHistory& history = _Open->History();
  _Undo->setEnabled(history.CanUndo());
  _Undo->setText(history.CanUndo() ? tr("&Undo: %1").arg(Q(history.UndoText())) : tr("&Undo"));
  _Redo->setEnabled(history.CanRedo());
  _Redo->setText(history.CanRedo() ? tr("&Redo: %1").arg(Q(history.RedoText())) : tr("&Redo"));
  // The tree was filled anew since: the filter holds still.
  if (!_TreeFilter->text().isEmpty()) StdGuiTreeFilter::Apply(*_Tree, _TreeFilter->text());
  const bool editable = _View && _Commits && !ReadOnly();
  // Each is enabled only when it would do something: there is a change to commit or revert.
  _OK->setEnabled(editable && _Dirty);
  _Apply->setEnabled(editable && _Dirty);
  _Revert->setEnabled(editable && _Dirty);
}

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
    history.Commit();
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
  _Tree->Show(_Open->Standard());
  ShowEditor(QString());
  return true;
}

bool StdGuiMainWindow::ConfirmEditor() {
  if (!_Dirty || !_View || ReadOnly()) return true;
  const auto answer = QMessageBox::question(
      this, tr("Commit the changes?"),
      tr("The values of %1 were changed. Commit them to the standard?").arg(Q(_Session->Name())),
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (answer == QMessageBox::Cancel) return false;
  if (answer == QMessageBox::Yes) return Commit();
  _Dirty = false;
  return true;
}

bool StdGuiMainWindow::ConfirmStandard(const QString& before) {
  if (!Unsaved()) return true;
  const auto answer = QMessageBox::question(
      this, tr("Save the changes?"),
      tr("%1 has changes that are not saved. Save them before %2?")
          .arg(_FilePath.isEmpty() ? Q(_Open->Label()) : _FilePath, before),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Cancel) return false;
  if (answer == QMessageBox::Save) return Save();
  return true;
}

void StdGuiMainWindow::OnTreeSelection() {
  const std::string address = _Tree->CurrentAddress();
  if (address.empty() || address == _Session->Node()) return;
  // Cancelled: the tree goes back to the node whose editor is still open.
  if (!SelectNode(address)) _Tree->SetCurrentAddress(_Session->Node());
}

bool StdGuiMainWindow::SelectNode(const std::string& address) {
  if (_View && address == _Session->Node()) return true;
  if (!ConfirmEditor()) return false;
  CloseEditor();
  if (ShowUnitsEditor(address)) return true;
  QString why;
  try {
    _Session->Select(address);
  } catch (const StdEditError& e) {
    why = Q(e.what());
  }
  _Tree->SetCurrentAddress(address);
  ShowEditor(why);
  return _View != nullptr;
}

void StdGuiMainWindow::Reopen() {
  const std::string node = _Session->Node();
  CloseEditor();
  _Dirty = false;
  if (node.empty()) return ShowEditor(QString());
  QString why;
  try {
    _Session->Select(node);
  } catch (const StdEditError& e) {
    why = Q(e.what());
  }
  ShowEditor(why);
}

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

bool StdGuiMainWindow::SaveAs(const QString& path) {
  if (!ConfirmEditor()) return false;
  try {
    _Open->SaveTo(path.toStdString(), true);
  } catch (const StdEditError& e) {
    if (path == _FilePath && !_Open->ChangedOnDisk().empty()) return ChangedOnDisk();
    Error(Q(e.what()));
    return false;
  }
  _SavedText = _Open->CurrentText();
  _FilePath = path;
  statusBar()->showMessage(tr("Saved %1").arg(path), 5000);
  Refresh();
  return true;
}

bool StdGuiMainWindow::Save() {
  if (!_FilePath.isEmpty()) return SaveAs(_FilePath);
  // The bundled standard has no file of its own to write over.
  const QString path =
      _Chooser ? _Chooser(true, _FilePath)
               : QFileDialog::getSaveFileName(this, tr("Save the standard as"), QString(),
                                              tr("Standards (*.json);;All files (*)"));
  return !path.isEmpty() && SaveAs(path);
}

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
    const QString other =
        _Chooser ? _Chooser(true, _FilePath)
                 : QFileDialog::getSaveFileName(this, tr("Save the standard as"), _FilePath,
                                                tr("Standards (*.json);;All files (*)"));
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
  _SavedText = _Open->CurrentText();
  _Tree->clear();
  _Tree->Show(_Open->Standard());
  ShowEditor(tr("Reloaded %1: select a node of the standard to edit it.").arg(_FilePath));
  return false;
}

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

void StdGuiMainWindow::closeEvent(QCloseEvent* event) {
  if (ConfirmEditor() && ConfirmStandard(tr("quitting")))
    event->accept();
  else
    event->ignore();
}
