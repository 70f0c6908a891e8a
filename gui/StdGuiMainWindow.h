#pragma once
// The desktop face of stdedit: the standard's tree on the left, the selected node's editor on
// the right (built through the dictionary by the editor session, exactly as `stdedit show`
// builds it), OK / Apply / Revert under it, and Open / Save / Save As / Quit. Uncommitted values
// and unsaved changes are asked about before they would be lost.
#include <QCoreApplication>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StdGuiIcons.h"
#include "StdStandardMerge.h"

class ORKDlgDialog;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;
class QScrollArea;
class QSplitter;
class QVBoxLayout;
class StdEditorSession;
class StdGuiDialogView;
class StdGuiMessages;
class StdGuiRowDrawing;
class StdGuiStandardTree;
class StdGuiTableView;
class StdOpenStandard;
struct StdImportOptions;
struct StdNewOptions;

class StdGuiMainWindow : public QMainWindow {
  // The window's words are translated under this class's name (no moc here).
  Q_DECLARE_TR_FUNCTIONS(StdGuiMainWindow)

 public:
  // Asks for a file to open (forSaving false) or to save to; empty when the user cancels.
  using FileChooser = std::function<QString(bool forSaving, const QString& current)>;

  explicit StdGuiMainWindow(std::unique_ptr<StdOpenStandard> open, QWidget* parent = nullptr);
  ~StdGuiMainWindow() override;

  // Each asks first about what it would lose; false when the user cancels or it fails (the
  // failure is shown in a message box).
  bool OpenFile(const QString& path);
  bool SelectNode(const std::string& address);
  bool Save();
  bool SaveAs(const QString& path);
  void Ok();
  void Apply();
  void Revert();
  void SetFileChooser(FileChooser chooser) { _Chooser = std::move(chooser); }
  // In a workspace, File → Open adds a standard, File → Close closes this one and Quit ends the
  // workspace; alone, Open replaces the standard and Close and Quit close the window.
  struct WorkspaceHooks {
    std::function<bool(const QString& path)> Open;
    std::function<void()> Close;
    std::function<void()> Quit;
  };
  void SetWorkspaceHooks(WorkspaceHooks hooks) { _Hooks = std::move(hooks); }
  // Asks about uncommitted values and unsaved changes before the standard is closed; false when
  // the user keeps it open (or a save asked for failed).
  bool ConfirmClose();
  // Edit menu: each asks first about uncommitted values; false when there was nothing to do.
  bool Undo();
  bool Redo();
  // The table's row menu (rows from 0 in stored order): the management panel's add with the
  // row preselected as the source (its dialog box left open for the name), its remove after
  // asking, and the row's own panel.
  bool NewSizeFrom(int row);
  bool RemoveRow(int row);
  bool OpenRow(int row);
  // The Size menu, for the keyboard: the same on the size the designer is on (a row selected in
  // the tree, or the table's current row), its section opened with its table first.
  bool AddSize();
  bool RemoveSize();
  // The next (by 1) or previous (by -1) hole section after the current node's.
  bool StepSection(int by);
  // Asks before a remove goes through, naming the size; true for any other dialog box.
  bool ConfirmRemove(ORKDlgDialog& box);

  // Data in and out (File menu, and the Units node's editor); each shows its failure in a
  // message box and returns false. An import is checked whole before anything is written.
  bool ExportSection(const std::string& section, const QString& path);
  // mapFile: HEADER=COLUMN lines for another tool's headers, as stdedit's --map-file; optional.
  // empty: what an empty cell does, as stdedit's --empty (keep, clear or refuse).
  bool ImportIntoSection(const std::string& section, const QString& csv, const QString& mode,
                         const QString& mapFile = QString(), const QString& empty = "keep");
  // As the import dialog chose: the mode and each header's column.
  bool ImportIntoSection(const std::string& section, const QString& csv,
                         const StdImportOptions& options);
  bool ConvertUnits(const std::string& length, const std::string& angle);
  // Rows dropped on a section of the tree (from a table of this or another standard): added as
  // a paste of them is, converted into the section's units, one step.
  bool DropRows(const std::string& section, const QMimeData& data);
  // THEIRS' changes since BASE merged into this standard (File → Merge Changes From…), as
  // stdedit merge does, as one step; conflicts are listed to resolve cell by cell first (the
  // resolver, or a dialog box). False when cancelled or refused (said in a message box).
  using ConflictResolver = std::function<std::optional<std::vector<StdStandardMerge::Take>>(
      const std::vector<StdMergeConflict>&)>;
  bool MergeFrom(const QString& base, const QString& theirs);
  void SetConflictResolver(ConflictResolver resolver) { _Resolver = std::move(resolver); }
  // File → New standard…: made from thread sizes as stdedit new makes it, saved to the path (a
  // file that does not exist yet) and opened.
  bool NewStandard(const QString& path, const StdNewOptions& options);
  // The section's rows in size order, one step of the history.
  bool SortSection(const std::string& section);
  // "Recompute from thread size…": derive's list of changes (hand edits listed and kept unless
  // includeEdited) into listing; one step of the history.
  bool DeriveSection(const std::string& section, const std::string& className, bool includeEdited,
                     QString* listing = nullptr);
  // The section of the node the tree shows as current (itself, or a row's section); empty.
  std::string CurrentSection() const;

  StdOpenStandard& Standard() const { return *_Open; }
  StdEditorSession& Session() const { return *_Session; }
  StdGuiDialogView* Editor() const { return _View; }
  StdGuiStandardTree* Tree() const { return _Tree; }
  StdGuiRowDrawing* RowDrawing() const { return _RowDrawing; }
  StdGuiTableView* Table() const { return _TablePane; }  // null unless a hole section is open
  QLineEdit* TreeFilter() const { return _TreeFilter; }
  bool EditorModified() const { return _Dirty; }
  bool Unsaved() const;
  QString FilePath() const { return _FilePath; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildWindow();
  void Adopt(std::unique_ptr<StdOpenStandard> open, const QString& path);
  void ShowEditor(const QString& why);
  void CloseEditor();
  void ShowRowDrawing();
  void Reopen();
  bool Commit();
  bool ConfirmEditor();
  bool ConfirmStandard(const QString& before);
  // The file changed on disk under a save: reload it or save elsewhere; true when saved.
  bool ChangedOnDisk();
  // A standards file to open or save to, from the chooser or a file dialog; empty: cancelled.
  QString ChooseStandard(bool forSaving, const QString& current);
  void OnTreeSelection();
  void Refresh();
  // Tab goes from the tree's filter to the tree, the editor, the table and the buttons, whatever
  // was built last.
  void OrderTabs();
  void Error(const QString& what);
  bool ReadOnly() const;
  void ShowTable();
  void DropTable();
  // The splitters' places, kept between runs.
  void SaveLayout() const;
  void RestoreLayout(QSplitter& splitter, const char* key) const;
  void AfterChange(const QString& said);
  // Presses a button of the management panel and picks the row in the list of the dialog box it
  // opened: whether it was pressed, the box (null when none opened), whether the row was picked.
  struct RowBox {
    bool Pressed = false;
    ORKDlgDialog* Box = nullptr;
    bool Picked = false;
  };
  RowBox OpenBoxOnRow(const char* button, int row);
  // Undo (forward false) or redo, after asking about uncommitted values.
  bool Replay(bool forward);
  // The stored rows (from 0) of the table's section the last step done or undone changed; none
  // when it added or removed rows or changed anything but cells.
  std::optional<std::vector<int>> ChangedRows() const;
  // The menus, each built where its actions live.
  void AddFileActions(QMenu* file);
  void AddEditActions(QMenu* edit);
  void AddDataActions(QMenu* file);
  void AddSizeActions(QMenu* size);
  // Opens the current node's section; the stored row (from 0) the designer is on, -1 when the
  // section could not be opened.
  int OpenCurrentSection();
  bool ShowUnitsEditor(const std::string& address);
  void AfterDataChange(const QString& message);
  void AddLibraryActions(QMenu* file);
  // Runs change as one step of the history named text, then shows the standard again.
  bool DataStep(const std::string& text, const std::function<std::string()>& change);

  std::unique_ptr<StdOpenStandard> _Open;
  std::unique_ptr<StdEditorSession> _Session;
  std::unique_ptr<StdGuiMessages> _Messages;
  StdGuiIcons _Icons;
  StdGuiStandardTree* _Tree = nullptr;
  QScrollArea* _EditorArea = nullptr;
  QVBoxLayout* _EditorColumn = nullptr;  // in the editor area: the panel, then the row drawing
  StdGuiDialogView* _View = nullptr;
  QWidget* _UnitsEditor = nullptr;  // the Units node's editor, in place of a view
  QLabel* _Placeholder = nullptr;
  QLabel* _Warnings = nullptr;  // what check says of the row just committed
  StdGuiRowDrawing* _RowDrawing = nullptr;
  QWidget* _TableArea = nullptr;
  QSplitter* _MainSplitter = nullptr;   // the tree | the editor
  QSplitter* _TableSplitter = nullptr;  // a section's table | its row's drawing, in a scroll pane
  QVBoxLayout* _DrawingColumn = nullptr;
  StdGuiTableView* _TablePane = nullptr;
  QLineEdit* _TreeFilter = nullptr;
  QAction* _Undo = nullptr;
  QAction* _Redo = nullptr;
  QPushButton* _OK = nullptr;
  QPushButton* _Apply = nullptr;
  QPushButton* _Revert = nullptr;
  int _PanelRows = -1;    // the table's rows when its section's management panel was built
  bool _Dirty = false;    // a value was changed since the editor was built or committed
  bool _Commits = false;  // the editor has an ORKIStandardUserFrame
  QString _FilePath;      // where Save writes; empty for the bundled standard
  FileChooser _Chooser;
  WorkspaceHooks _Hooks;
  ConflictResolver _Resolver;
};
