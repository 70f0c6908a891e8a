// The window's views: the tree, the open editor or the Units node's editor, a hole section's table
// with its row drawing, and the buttons and titles that follow them. The actions live beside it:
// StdGuiMainWindowFile.cpp, StdGuiMainWindowEdit.cpp and StdGuiMainWindowData.cpp.
#include "StdGuiMainWindow.h"

#include <QAbstractScrollArea>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <sstream>

#include "ORKDlgDialog.h"
#include "ORKDlgFrame.h"
#include "ORKIStandardUserFrame.h"
#include "ORKVar.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdGuiDialogView.h"
#include "StdGuiFocusStyle.h"
#include "StdGuiMessages.h"
#include "StdGuiPalette.h"
#include "StdGuiRowDrawing.h"
#include "StdGuiStandardTree.h"
#include "StdGuiTableModel.h"
#include "StdGuiTableView.h"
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
  // The prefix is cut only when a single word stands before it: "Apply refused: it is insensitive"
  // becomes "it is disabled", while a longer lead-in stays. The 10 is the length of " refused: ".
  std::size_t said = message.find(" refused: ");
  if (said != std::string::npos && message.find(' ') == said) message = message.substr(said + 10);
  for (std::size_t at = message.find("insensitive"); at != std::string::npos;
       at = message.find("insensitive", at))
    message.replace(at, 11, "disabled");
  return message;
}

// The editor commits only when its frame answers ORKIStandardUserFrame.
bool HasUserFrame(ORKDlgFrame* panel) {
  // A missing panel answers no, and a yes needs both a success code and a pointer.
  if (!panel) return false;
  void* out = nullptr;
  HRESULT hr = panel->QueryInterface(ORKIStandardUserFrame::ClassId(), &out);
  auto frame = ORKVar<ORKIStandardUserFrame>::Adopt(static_cast<ORKIStandardUserFrame*>(out));
  return SUCCEEDED(hr) && frame;
}
}  // namespace

StdGuiMainWindow::StdGuiMainWindow(std::unique_ptr<StdOpenStandard> open, QWidget* parent)
    : QMainWindow(parent), _Messages(std::make_unique<StdGuiMessages>(this)) {
  // Before any widget is made, so all of them and the dialogs read at AA and show their focus.
  StdGuiPalette::MakeReadable();
  StdGuiFocusStyle::Install();
  BuildWindow();
  const QString path = Q(open->Path());
  Adopt(std::move(open), path);
}

StdGuiMainWindow::~StdGuiMainWindow() {
  SaveLayout();
  // The widgets go before the toolkit objects they show, the editor before its standard.
  DropTable();
  CloseEditor();
  _Session.reset();
  _Open.reset();
}

void StdGuiMainWindow::BuildWindow() {
  auto* splitter = new QSplitter(this);
  splitter->setObjectName("MainSplitter");
  _MainSplitter = splitter;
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
          [this](const QString& text) { _Tree->SetFilter(text); });
  _Tree->SetChosenHook([this] { OnTreeSelection(); });
  _Tree->SetDropHook([this](const std::string& section, const QMimeData& data) {
    return DropRows(section, data);
  });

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
  // The table, and at its right the drawing of its current row in a pane of its own that
  // scrolls: the designer moves the line between them, and neither a drawing nor its warnings
  // take the table's room.
  auto* tableRow = new QHBoxLayout(_TableArea);
  tableRow->setContentsMargins(0, 0, 0, 0);
  _TableSplitter = new QSplitter(Qt::Horizontal, _TableArea);
  _TableSplitter->setObjectName("TableSplitter");
  _TableSplitter->setChildrenCollapsible(false);
  tableRow->addWidget(_TableSplitter);
  auto* drawingPane = new QScrollArea(_TableSplitter);
  drawingPane->setObjectName("DrawingPane");
  drawingPane->setWidgetResizable(true);
  auto* drawingContent = new QWidget(drawingPane);
  _DrawingColumn = new QVBoxLayout(drawingContent);
  _DrawingColumn->setContentsMargins(0, 0, 0, 0);
  _DrawingColumn->addStretch(1);
  drawingPane->setWidget(drawingContent);
  _TableSplitter->addWidget(drawingPane);
  _TableSplitter->setStretchFactor(0, 1);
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
  // Under the panel, scrolling with it: what check says never takes the table's room.
  _Warnings = new QLabel(content);
  _Warnings->setObjectName("CheckWarnings");
  _Warnings->setAccessibleName(tr("Check warnings"));
  _Warnings->setWordWrap(true);
  _EditorColumn->insertWidget(1, _Warnings);
  column->addLayout(buttons);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({280, 900});
  RestoreLayout(*splitter, "mainSplitter");
  setCentralWidget(splitter);

  AddFileActions(menuBar()->addMenu(tr("&File")));
  AddEditActions(menuBar()->addMenu(tr("&Edit")));
  AddSizeActions(menuBar()->addMenu(tr("Si&ze")));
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
  _FilePath = path;
  _Tree->Show(_Open->Standard(), true);
  ShowEditor(tr("Select a node of the standard to edit it."));
  if (!holder.empty())
    statusBar()->showMessage(tr("%1 is also open in %2: if it saves first, saving here is refused.")
                                 .arg(path, Q(holder)));
}

bool StdGuiMainWindow::ReadOnly() const { return _Open && _Open->Document().ReadOnly; }

// The history knows whether the standard is the one last saved: nothing is written to find out.
bool StdGuiMainWindow::Unsaved() const { return _Open && _Open->Changed(); }

void StdGuiMainWindow::Error(const QString& what) {
  QMessageBox::warning(this, tr("stdedit"), what);
}

void StdGuiMainWindow::CloseEditor() {
  // The editor's view, or the Units node's editor; the row drawing stays.
  delete _View;
  _View = nullptr;
  delete _UnitsEditor;
  _UnitsEditor = nullptr;
  // The session closes only after the view is deleted, as the view shows the session's objects.
  if (_Session) _Session->Close();
  _RowDrawing->Show(std::nullopt);
  // Pending edits are dropped here without a question, so callers that must not lose them go
  // through ConfirmEditor first.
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
        _Tree->Refresh();
        if (_TablePane) {
          _TablePane->Refresh();
          // A size just added is where the designer goes on: its row becomes the current one.
          if (history.Done() > done)
            for (const StdHistoryChange& c : history.LastChanges())
              if (c.What == StdHistoryChange::Kind::RowInserted &&
                  c.Section == _TablePane->Table().Section())
                if (_TablePane->ShowRow(c.Row - 1)) _TablePane->View()->setFocus();
        }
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
  // What a node holds is laid out in columns (units, fit classes side by side).
  _Placeholder->setFont(info ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont());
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
  // Under the panel's picture, or in the pane beside the table.
  QBoxLayout* home = _TablePane ? _DrawingColumn : _EditorColumn;
  if (home->indexOf(_RowDrawing) < 0)
    home->insertWidget(home->count() - 1, _RowDrawing, 0,
                       _TablePane ? Qt::AlignTop : Qt::AlignRight | Qt::AlignTop);
  _RowDrawing->Show(row);
}

void StdGuiMainWindow::SaveLayout() const {
  QSettings settings("Torvex", "stdedit");
  settings.setValue("window/mainSplitter", _MainSplitter->saveState());
  // Only a table shown puts the line between it and its drawing where the designer wants it.
  if (_TablePane) settings.setValue("window/tableSplitter", _TableSplitter->saveState());
}

void StdGuiMainWindow::RestoreLayout(QSplitter& splitter, const char* key) const {
  const QVariant state = QSettings("Torvex", "stdedit").value(QString("window/") + key);
  if (state.isValid()) splitter.restoreState(state.toByteArray());
}

void StdGuiMainWindow::DropTable() {
  if (_TablePane) SaveLayout();
  delete _TablePane;  // before the standard and sessions its table reads
  _TablePane = nullptr;
  if (_TableArea) _TableArea->hide();
}

void StdGuiMainWindow::ShowTable() {
  const bool holeSection = _View && !StdSectionColumns::PanelOf(_Session->LateType()).empty();
  if (!holeSection) return DropTable();
  if (_TablePane && _TablePane->Table().Address() == _Session->Node()) {
    _TablePane->Refresh();
    _PanelRows = _TablePane->Table().RowCount();
    return;
  }
  DropTable();
  try {
    _TablePane = new StdGuiTableView(*_Open, _Session->Node(), _TableArea);
  } catch (const StdEditError& e) {
    statusBar()->showMessage(Q(e.what()), 8000);
    return;
  }
  _TableSplitter->insertWidget(0, _TablePane);
  _TableSplitter->setStretchFactor(0, 1);
  // A first run: two thirds for the table, the rest for its row's drawing.
  _TableSplitter->setSizes({640, 320});
  RestoreLayout(*_TableSplitter, "tableSplitter");
  _PanelRows = _TablePane->Table().RowCount();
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

void StdGuiMainWindow::OrderTabs() {
  std::vector<QWidget*> chain = {_TreeFilter, _Tree};
  // A view's fields in the order they were made, which is the panel's order.
  for (QWidget* w : {static_cast<QWidget*>(_View), _UnitsEditor, static_cast<QWidget*>(_TablePane)})
    if (w)
      for (QWidget* field : w->findChildren<QWidget*>())
        if (field->focusPolicy() & Qt::TabFocus && field->window() == window() &&
            !qobject_cast<QAbstractScrollArea*>(field->parentWidget()))
          chain.push_back(field);
  chain.insert(chain.end(), {_OK, _Apply, _Revert});
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

void StdGuiMainWindow::Refresh() {
  OrderTabs();
  const QString label = _FilePath.isEmpty() ? Q(_Open->Label()) : _FilePath;
  setWindowTitle(
      QString("%1%2[*] - stdedit").arg(label, ReadOnly() ? tr(" (read-only)") : QString()));
  setWindowModified(Unsaved() || _Dirty);
  const StdHistory& history = _Open->History();
  _Undo->setEnabled(history.CanUndo());
  _Undo->setText(history.CanUndo() ? tr("&Undo: %1").arg(Q(history.UndoText())) : tr("&Undo"));
  _Redo->setEnabled(history.CanRedo());
  _Redo->setText(history.CanRedo() ? tr("&Redo: %1").arg(Q(history.RedoText())) : tr("&Redo"));
  const bool editable = _View && _Commits && !ReadOnly();
  // Each is enabled only when it would do something: there is a change to commit or revert.
  _OK->setEnabled(editable && _Dirty);
  _Apply->setEnabled(editable && _Dirty);
  _Revert->setEnabled(editable && _Dirty);
}

void StdGuiMainWindow::OnTreeSelection() {
  const std::string address = _Tree->CurrentAddress();
  // SelectNode sets the tree's current item itself, which can lead back here; an address that is
  // already the session's node ends that circle.
  if (address.empty() || address == _Session->Node()) return;
  // Cancelled: the tree goes back to the node whose editor is still open.
  if (!SelectNode(address)) _Tree->SetCurrentAddress(_Session->Node());
}

bool StdGuiMainWindow::SelectNode(const std::string& address) {
  // Already open: no question is asked and the typed values stay.
  if (_View && address == _Session->Node()) return true;
  // Until this point nothing has changed, so a Cancel leaves the old editor as it was.
  if (!ConfirmEditor()) return false;
  CloseEditor();
  // When this takes the address, the session's Select and the usual panel are left out.
  if (ShowUnitsEditor(address)) return true;
  QString why;
  try {
    // A refusal is not shown in a message box; its text takes the panel's place.
    _Session->Select(address);
  } catch (const StdEditError& e) {
    why = Q(e.what());
  }
  // The call may come from the table, so the tree has to follow.
  _Tree->SetCurrentAddress(address);
  ShowEditor(why);
  return _View != nullptr;
}

void StdGuiMainWindow::Reopen() {
  // The tree's current node followed its row through rows added and removed before it.
  const std::string followed = _Tree->CurrentAddress();
  const std::string node = followed.empty() ? _Session->Node() : followed;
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
