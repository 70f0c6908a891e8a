/*
 * Standards enter through Add, which wraps each in a window, hooks it and gives it a tab, and
 * leave through CloseStandard or the destructor. The tab widget is the only list of them, so an
 * index is a tab position and shifts when an earlier tab goes. Events of the hooked windows reach
 * eventFilter, and ShowTitles then rebuilds the tab texts and the title from all tabs. Closing the
 * workspace only asks about changes; the windows still in tabs are deleted by the destructor.
 */
#include "StdGuiWorkspace.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QTabWidget>

#include "StdEditError.h"
#include "StdOpenStandard.h"

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }

// A standard with no file goes by its own label; one at "/data/holes.std" shows as "holes.std".
QString Label(const StdGuiMainWindow& w) {
  return w.FilePath().isEmpty() ? Q(w.Standard().Label()) : QFileInfo(w.FilePath()).fileName();
}
}  // namespace

StdGuiWorkspace::StdGuiWorkspace(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Workspace");
  _Tabs = new QTabWidget(this);
  _Tabs->setObjectName("Standards");
  _Tabs->setDocumentMode(true);
  _Tabs->setTabsClosable(true);
  setCentralWidget(_Tabs);
  connect(_Tabs, &QTabWidget::tabCloseRequested, this, [this](int i) { CloseStandard(i); });
  connect(_Tabs, &QTabWidget::currentChanged, this, [this] { ShowTitles(); });
  resize(1200, 800);
}

// The tabs go first: each window's widgets before its standard.
StdGuiWorkspace::~StdGuiWorkspace() {
  while (_Tabs->count() > 0) {
    QWidget* w = _Tabs->widget(0);
    // Without the filter, events sent while the window is torn down no longer call ShowTitles.
    w->removeEventFilter(this);
    // removeTab leaves the page widget alive, hence the delete after it.
    _Tabs->removeTab(0);
    delete w;
  }
}

StdGuiMainWindow& StdGuiWorkspace::Add(std::unique_ptr<StdOpenStandard> open) {
  auto* window = new StdGuiMainWindow(std::move(open));
  Hook(*window);
  _Tabs->setCurrentIndex(_Tabs->addTab(window, Label(*window)));
  ShowTitles();
  return *window;
}

void StdGuiWorkspace::Hook(StdGuiMainWindow& window) {
  window.installEventFilter(this);
  if (_Chooser) window.SetFileChooser(_Chooser);
  StdGuiMainWindow* w = &window;
  // The close hook keeps the window, not its index, and looks the position up when it runs, since
  // closing other tabs moves it.
  window.SetWorkspaceHooks({[this](const QString& path) { return OpenFile(path); },
                            [this, w] { CloseStandard(_Tabs->indexOf(w)); }, [this] { close(); }});
}

bool StdGuiWorkspace::OpenFile(const QString& path) {
  // The canonical path resolves links and "..", so two spellings of one file match. It is empty
  // for a file that does not exist, which must not match a standard without a file.
  const QString wanted = QFileInfo(path).canonicalFilePath();
  for (int i = 0; i < Count(); ++i)
    if (!wanted.isEmpty() && QFileInfo(Standard(i)->FilePath()).canonicalFilePath() == wanted) {
      _Tabs->setCurrentIndex(i);
      return true;
    }
  std::unique_ptr<StdOpenStandard> open;
  try {
    open = StdOpenStandard::OpenFile(path.toStdString());
  } catch (const StdEditError& e) {
    QMessageBox::warning(this, tr("stdedit"), Q(e.what()));
    return false;
  }
  Add(std::move(open));
  return true;
}

bool StdGuiWorkspace::CloseStandard(int index) {
  StdGuiMainWindow* w = Standard(index);
  if (!w) return false;
  _Tabs->setCurrentIndex(index);
  if (!w->ConfirmClose()) return false;
  w->removeEventFilter(this);
  _Tabs->removeTab(index);
  delete w;
  ShowTitles();
  // The last one closed ends the workspace, as closing a window of one does.
  if (_Tabs->count() == 0) close();
  return true;
}

int StdGuiWorkspace::Count() const { return _Tabs->count(); }

// Null for an index outside the tabs, so Current is null when there are none.
StdGuiMainWindow* StdGuiWorkspace::Standard(int index) const {
  return dynamic_cast<StdGuiMainWindow*>(_Tabs->widget(index));
}

StdGuiMainWindow* StdGuiWorkspace::Current() const { return Standard(_Tabs->currentIndex()); }

void StdGuiWorkspace::SetFileChooser(StdGuiMainWindow::FileChooser chooser) {
  _Chooser = std::move(chooser);
  for (int i = 0; i < Count(); ++i) Standard(i)->SetFileChooser(_Chooser);
}

void StdGuiWorkspace::closeEvent(QCloseEvent* event) {
  // Once for each changed standard, the one shown while it is asked about.
  for (int i = 0; i < Count(); ++i) {
    _Tabs->setCurrentIndex(i);
    if (!Standard(i)->ConfirmClose()) {
      // One refusal keeps the whole workspace open, including the standards already asked about.
      event->ignore();
      return;
    }
  }
  event->accept();
}

bool StdGuiWorkspace::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ModifiedChange || event->type() == QEvent::WindowTitleChange)
    ShowTitles();
  return QMainWindow::eventFilter(watched, event);
}

void StdGuiWorkspace::ShowTitles() {
  QStringList labels;
  bool unsaved = false;
  for (int i = 0; i < Count(); ++i) {
    const StdGuiMainWindow& w = *Standard(i);
    const QString label = Label(w) + (w.isWindowModified() ? " *" : "");
    _Tabs->setTabText(i, label);
    _Tabs->setTabToolTip(i, w.FilePath().isEmpty() ? Q(w.Standard().Label()) : w.FilePath());
    labels << label;
    unsaved = unsaved || w.isWindowModified();
  }
  // Qt puts its own modified mark at "[*]" when setWindowModified is true.
  setWindowTitle(labels.join(", ") + "[*] - stdedit");
  setWindowModified(unsaved);
}
