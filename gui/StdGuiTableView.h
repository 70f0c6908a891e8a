#pragma once
// The table of a hole section beside its management panel: a filter box over the names
// (Ctrl+F), sorting by any column (the view only; the stored order stays), spreadsheet editing,
// copy and paste of blocks (as tab-separated text, and with their values' units beside it, so a
// paste into a standard of other units converts them), and a context menu per row.
#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QMimeData;
class QSortFilterProxyModel;
class QTableView;
class StdGuiTableModel;
class StdOpenStandard;
class StdSectionTable;

class StdGuiTableView : public QWidget {
  // The window's words are translated under this class's name (no moc here).
  Q_DECLARE_TR_FUNCTIONS(StdGuiTableView)

 public:
  // What the row's context menu asks of the window; rows from 0 in stored order.
  struct Actions {
    std::function<void(int row)> NewFrom;
    std::function<void(int row)> Remove;
    std::function<void(int row)> Open;
  };

  // Throws StdEditError when the section is not one.
  StdGuiTableView(StdOpenStandard& open, const std::string& section, QWidget* parent);
  ~StdGuiTableView() override;

  void SetActions(Actions actions) { _Actions = std::move(actions); }
  StdGuiTableModel& Model() const { return *_Model; }
  StdSectionTable& Table() const { return *_Table; }
  QTableView* View() const { return _View; }
  QLineEdit* Filter() const { return _Filter; }
  QSortFilterProxyModel* Proxy() const { return _Proxy; }
  // Rows as StdGuiTableModel::Refresh takes them.
  void Refresh(const std::vector<int>* rows = nullptr);

  // What Ctrl+C and Ctrl+V do, on the view's selection and current cell.
  QString CopySelection() const;
  // The selection as the clipboard takes it: the text, and the values with their units (whole
  // rows when every column is selected).
  QMimeData* CopyData() const;
  // False (and nothing stays changed) when a row of the block was refused.
  bool PasteText(const QString& text);
  // Values in other units than this section's go in by column name, converted into its units:
  // whole rows are added, a block lands on the rows from the current one. Values in its units,
  // and plain text, paste as PasteText does.
  bool Paste(const QMimeData& data);
  // The stored row of a row of the view; -1 for none.
  int SourceRow(int viewRow) const;
  // Makes a stored row (from 0) the current one, in the column of the current cell, and shows it;
  // false when the view's filter hides it.
  bool ShowRow(int sourceRow);

 private:
  void ContextMenu(const QPoint& at);

  // The selection's stored rows (view order, from 0) and its first and last column; false when
  // nothing is selected.
  bool Selection(std::vector<int>& rows, int& left, int& right) const;
  bool PastePayload(const std::string& payload);

  StdOpenStandard& _Open;
  std::unique_ptr<StdSectionTable> _Table;
  StdGuiTableModel* _Model = nullptr;
  QSortFilterProxyModel* _Proxy = nullptr;
  QTableView* _View = nullptr;
  QLineEdit* _Filter = nullptr;
  Actions _Actions;
};
