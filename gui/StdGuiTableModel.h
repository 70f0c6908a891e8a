#pragma once
// A hole section's rows as a Qt table model over StdSectionTable: cells are read when the view
// asks for them, so a section of any size opens at once; an edit goes through the row's panel
// (StdSectionTable::Edit) and a refused one leaves the cell as stored.
#include <QAbstractTableModel>
#include <functional>
#include <vector>

class QMimeData;
class StdSectionTable;

class StdGuiTableModel : public QAbstractTableModel {
 public:
  // The stored number of a number cell, the text of the others: what sorting compares.
  static constexpr int SortRole = Qt::UserRole + 1;
  // Told with the panel's message when an edit is refused, and with an empty one after a change.
  using Listener = std::function<void(const QString& refused)>;

  StdGuiTableModel(StdSectionTable& table, QObject* parent);

  StdSectionTable& Table() const { return _Table; }
  void SetListener(Listener listener) { _Listener = std::move(listener); }
  // The standard changed elsewhere (a commit, undo, redo, an add or a remove): the rows given
  // (stored, from 0) show again, or every row when none are given or the number of rows changed.
  void Refresh(const std::vector<int>* rows = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A drag carries what a copy of the selection would: the view makes it.
  void SetDragData(std::function<QMimeData*()> make) { _DragData = std::move(make); }
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // After a paste or anything else that wrote through the table: the listener, which knows what
  // changed, brings the rows up to date; without one every row is shown again.
  void Changed(const QString& refused);
  // Told of a refused edit after the listener, to say it where the person looks (the status bar).
  void SetSayRefused(Listener say) { _SayRefused = std::move(say); }
  // The cell whose edit was refused last shows why in its tooltip, in red, until the next edit.
  QModelIndex RefusedCell() const;
  QString Refusal() const { return _Refusal; }

 private:
  QString AccessibleText(const QModelIndex& index) const;
  int SizeRank(int row) const;

  StdSectionTable& _Table;
  Listener _Listener;
  Listener _SayRefused;
  QString _Refusal;
  int _RefusedRow = -1;
  int _RefusedColumn = -1;
  int _Rows = 0;
  std::function<QMimeData*()> _DragData;
  // Each row's place in size order (StdSizeOrder), what the name column sorts by; made when
  // first asked for after a change.
  mutable std::vector<int> _SizeRank;
};
