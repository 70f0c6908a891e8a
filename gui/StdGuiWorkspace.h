#pragma once
// One window over several open standards, a tab each. A tab holds a standard's whole window (its
// tree, editor, table, File and Edit menus), so each standard keeps its own file, history, saved
// state and lock under exactly the rules of a window of one, and Undo acts on the standard shown.
// File → Open adds a tab (or shows the one that has the file), File → Close closes the standard
// shown after asking about its changes, and quitting asks once for each changed standard. A tab
// says "*" after a standard with unsaved changes, and the title lists them all.
#include <QCoreApplication>
#include <QMainWindow>
#include <memory>

#include "StdGuiMainWindow.h"

class QTabWidget;
class StdOpenStandard;

class StdGuiWorkspace : public QMainWindow {
  // The window's words are translated under this class's name (no moc here).
  Q_DECLARE_TR_FUNCTIONS(StdGuiWorkspace)

 public:
  explicit StdGuiWorkspace(QWidget* parent = nullptr);
  ~StdGuiWorkspace() override;

  // A tab over the standard, shown.
  StdGuiMainWindow& Add(std::unique_ptr<StdOpenStandard> open);
  // A tab over the file, or the tab that has it already; false (said in a message box) when
  // the file cannot be opened.
  bool OpenFile(const QString& path);
  // Asks about the standard's changes first; false when the user keeps it.
  bool CloseStandard(int index);
  int Count() const;
  StdGuiMainWindow* Standard(int index) const;
  StdGuiMainWindow* Current() const;
  QTabWidget* Tabs() const { return _Tabs; }
  void SetFileChooser(StdGuiMainWindow::FileChooser chooser);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Hook(StdGuiMainWindow& window);
  void ShowTitles();

  QTabWidget* _Tabs = nullptr;
  StdGuiMainWindow::FileChooser _Chooser;
};
