#include "StdGuiMainWindow.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cstdio>

#include "ORKDlgFrame.h"
#include "ORKIStandardUserFrame.h"
#include "ORKVar.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdGuiDialogView.h"
#include "StdGuiMessages.h"
#include "StdGuiRowDrawing.h"
#include "StdGuiStandardTree.h"
#include "StdHoleRowReader.h"
#include "StdOpenStandard.h"

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Code(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hr));
  return text;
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
  CloseEditor();
  _Session.reset();
  _Open.reset();
}

void StdGuiMainWindow::BuildWindow() {
  auto* splitter = new QSplitter(this);
  _Tree = new StdGuiStandardTree(splitter);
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
  action("actionQuit", tr("&Quit"), QKeySequence::Quit, [this] { close(); });
  statusBar();
  resize(1280, 820);
}

void StdGuiMainWindow::Adopt(std::unique_ptr<StdOpenStandard> open, const QString& path) {
  CloseEditor();
  _Session.reset();
  _Open = std::move(open);
  _Session = std::make_unique<StdEditorSession>(*_Open);
  _SavedText = _Open->CurrentText();
  _FilePath = path;
  _Tree->clear();
  _Tree->Show(_Open->Standard());
  ShowEditor(tr("Select a node of the standard to edit it."));
}

bool StdGuiMainWindow::ReadOnly() const { return _Open && _Open->Document().ReadOnly; }

bool StdGuiMainWindow::Unsaved() const { return _Open && _Open->CurrentText() != _SavedText; }

void StdGuiMainWindow::Error(const QString& what) {
  QMessageBox::warning(this, tr("stdedit"), what);
}

void StdGuiMainWindow::CloseEditor() {
  if (_View) {
    delete _View;
    _View = nullptr;
  }
  if (_Session) _Session->Close();
  _RowDrawing->Show(std::nullopt);
  _Dirty = false;
  _Commits = false;
}

void StdGuiMainWindow::ShowEditor(const QString& why) {
  if (_Session->HasEditor()) {
    _View = new StdGuiDialogView(*_Session->Editor(), _Icons, nullptr);
    _View->setObjectName("EditorView");
    _View->SetActionHook([this](const ORKActionResult& result, bool edit) {
      if (!result)
        statusBar()->showMessage(Q(result.Message), 8000);
      else if (edit)
        _Dirty = true;
      // Buttons and dialog boxes may have changed the standard's rows.
      if (!edit) _Tree->Show(_Open->Standard());
      ShowRowDrawing();
      Refresh();
    });
    // A read-only standard shows everything and takes nothing.
    _View->setEnabled(!ReadOnly());
    _EditorColumn->insertWidget(0, _View);
    _Commits = HasUserFrame(_Session->Editor());
  }
  _Placeholder->setText(why);
  _Placeholder->setVisible(!_View);
  _EditorArea->setVisible(_View != nullptr);
  ShowRowDrawing();
  Refresh();
}

void StdGuiMainWindow::ShowRowDrawing() {
  _RowDrawing->Show(_View ? StdHoleRowReader::Read(*_Session) : std::nullopt);
}

void StdGuiMainWindow::Refresh() {
  const QString label = _FilePath.isEmpty() ? Q(_Open->Label()) : _FilePath;
  setWindowTitle(
      QString("%1%2[*] - stdedit").arg(label, ReadOnly() ? tr(" (read-only)") : QString()));
  setWindowModified(Unsaved() || _Dirty);
  const bool editable = _View && _Commits && !ReadOnly();
  _OK->setEnabled(editable);
  _Apply->setEnabled(editable);
  _Revert->setEnabled(_View && !ReadOnly());
}

bool StdGuiMainWindow::Commit() {
  const QString node = Q(_Session->Node());
  try {
    const HRESULT hr = _Session->Commit();
    if (FAILED(hr)) {
      Error(tr("The editor of %1 did not write its values (result %2).").arg(node, Code(hr)));
      return false;
    }
  } catch (const StdEditError& e) {
    Error(Q(e.what()));
    return false;
  }
  _Dirty = false;
  statusBar()->showMessage(tr("Committed %1").arg(node), 5000);
  _Tree->Show(_Open->Standard());
  Refresh();
  return true;
}

bool StdGuiMainWindow::ConfirmEditor() {
  if (!_Dirty || !_View || ReadOnly()) return true;
  const auto answer = QMessageBox::question(
      this, tr("Commit the changes?"),
      tr("The values of %1 were changed. Commit them to the standard?").arg(Q(_Session->Node())),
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
  // The editor is built anew so that it shows what the standard now holds.
  if (_View && Commit()) Reopen();
}

void StdGuiMainWindow::Revert() {
  if (_View) Reopen();
}

bool StdGuiMainWindow::SaveAs(const QString& path) {
  if (!ConfirmEditor()) return false;
  try {
    _Open->SaveTo(path.toStdString());
  } catch (const StdEditError& e) {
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
