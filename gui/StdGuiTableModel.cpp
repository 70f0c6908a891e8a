/*
 * Puts a section table into a Qt table view, with numbers in the user's locale. Values come from
 * the table when the view asks; the model itself keeps the row count it last told the views, the
 * size ranks for sorting and the one cell whose edit was refused. An edit goes through setData to
 * the table, and its outcome through Changed to a listener, or to Refresh when none is set.
 * Refresh is where a new row count is taken over, always inside a reset. The table is held by
 * reference and must outlive the model.
 */
#include "StdGuiTableModel.h"

#include <QBrush>
#include <QColor>
#include <QMimeData>
#include <QPalette>
#include <algorithm>
#include <exception>
#include <numeric>

#include "StdClipboard.h"
#include "StdGuiPalette.h"
#include "StdGuiSpinBox.h"
#include "StdMessages.h"
#include "StdSectionTable.h"
#include "StdSizeOrder.h"

using Kind = StdSectionColumn::Kind;

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }
// Decides which columns get the locale's separator and sort by value. Kind::Other is among them,
// though data aligns it to the left like text.
bool IsNumber(const StdSectionColumn& c) {
  return c.What == Kind::Length || c.What == Kind::Angle || c.What == Kind::Other;
}
}  // namespace

StdGuiTableModel::StdGuiTableModel(StdSectionTable& table, QObject* parent)
    : QAbstractTableModel(parent), _Table(table), _Rows(table.RowCount()) {}

// Null means all rows. If the row count differs from the one told, the list is set aside and the
// model is reset; the refused mark goes too, as its row number may now mean another row.
void StdGuiTableModel::Refresh(const std::vector<int>* rows) {
  _SizeRank.clear();
  if (rows)
    _Table.Forget(*rows);
  else
    _Table.Forget();
  if (_Table.RowCount() != _Rows) {
    beginResetModel();
    _Rows = _Table.RowCount();
    _RefusedRow = _RefusedColumn = -1;
    endResetModel();
    return;
  }
  const int last = columnCount() - 1;
  // With no rows or no columns there is no valid corner index to send.
  if (_Rows == 0 || last < 0) return;
  if (!rows) {
    emit headerDataChanged(Qt::Horizontal, 0, last);
    emit dataChanged(index(0, 0), index(_Rows - 1, last));
    return;
  }
  // Row by row: a view sorted or filtered looks again at these rows only.
  for (int r : *rows)
    if (r >= 0 && r < _Rows) emit dataChanged(index(r, 0), index(r, last));
}

// A listener takes the place of Refresh, so with one set it is up to the listener to have the
// model refreshed.
void StdGuiTableModel::Changed(const QString& refused) {
  if (_Listener)
    _Listener(refused);
  else
    Refresh();
}

int StdGuiTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : _Rows;
}

int StdGuiTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(_Table.Columns().size());
}

// Sorts the names once and keeps each row's rank, so that a view's sort compares plain integers.
// Refresh empties the ranks, and a size that differs from the row count has them built again here.
int StdGuiTableModel::SizeRank(int row) const {
  if (static_cast<int>(_SizeRank.size()) != _Rows) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(_Rows));
    for (int r = 0; r < _Rows; ++r) names.push_back(_Table.RowName(r));
    std::vector<int> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return StdSizeOrder::Less(names[static_cast<std::size_t>(a)],
                                names[static_cast<std::size_t>(b)]);
    });
    // This turns the order around: if the sorted rows are {2, 0, 1}, row 2 has rank 0, row 0 rank
    // 1 and row 1 rank 2, stored as {1, 2, 0}.
    _SizeRank.assign(names.size(), 0);
    for (std::size_t i = 0; i < order.size(); ++i)
      _SizeRank[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
  }
  return row >= 0 && row < _Rows ? _SizeRank[static_cast<std::size_t>(row)] : 0;
}

QVariant StdGuiTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= _Rows) return {};
  const StdSectionColumn& column = _Table.Columns()[static_cast<std::size_t>(index.column())];
  switch (role) {
    case Qt::DisplayRole: {
      // Numbers in the user's locale (an edit reads either separator back).
      const QString text = Q(_Table.Text(index.row(), index.column()));
      return IsNumber(column) ? StdGuiSpinBox::InLocale(text) : text;
    }
    case Qt::EditRole: {
      const QString text = Q(_Table.EditText(index.row(), index.column()));
      return IsNumber(column) ? StdGuiSpinBox::InLocale(text) : text;
    }
    case Qt::AccessibleTextRole:
      return AccessibleText(index);
    case Qt::AccessibleDescriptionRole:
      return data(index, Qt::ToolTipRole);
    // Numbers sort by value, not by their text, which would put 10 before 9. A first column that
    // is not numeric sorts by size rank, other text without regard to letter case.
    case SortRole:
      if (IsNumber(column)) return _Table.Number(index.row(), index.column());
      if (index.column() == 0) return SizeRank(index.row());
      return Q(_Table.Text(index.row(), index.column())).toLower();
    case Qt::TextAlignmentRole:
      return column.What == Kind::Length || column.What == Kind::Angle
                 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                 : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ToolTipRole: {
      // The reason for a refusal comes before the reason a cell takes no edit.
      if (index.row() == _RefusedRow && index.column() == _RefusedColumn) return _Refusal;
      std::string why;
      if (!_Table.Editable(index.row(), index.column(), &why)) return Q(why);
      return {};
    }
    case Qt::BackgroundRole:
      if (index.row() == _RefusedRow && index.column() == _RefusedColumn)
        return QBrush(QColor(0xf6, 0xc4, 0xc4));  // the red of a spin box that refused
      return {};
    case Qt::ForegroundRole:
      if (!_Table.Editable(index.row(), index.column()))
        // Greyer than what takes an edit, yet a value a person reads: text at AA.
        return QBrush(StdGuiPalette::Subdued(QPalette()));
      return {};
    default:
      return {};
  }
}

QString StdGuiTableModel::AccessibleText(const QModelIndex& index) const {
  // What a screen reader says of a cell: its column, its row's name, its value and unit.
  const StdSectionColumn& column = _Table.Columns()[static_cast<std::size_t>(index.column())];
  const QString value = data(index, Qt::DisplayRole).toString();
  // An empty cell gets no unit, so it is read as the word for empty and not as a bare "mm".
  const QString shown =
      value.isEmpty() || column.Unit.empty() ? value : value + " " + Q(column.Unit);
  return QString::fromStdString(StdMessages::Text(
      "gui.cell", "/p1, /p2: /p3",
      {column.Title.empty() ? column.Name : column.Title, _Table.RowName(index.row()),
       shown.isEmpty() ? StdMessages::Text("gui.emptyCell", "empty") : shown.toStdString()}));
}

QVariant StdGuiTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= columnCount()) return {};
  const StdSectionColumn& c = _Table.Columns()[static_cast<std::size_t>(section)];
  return c.Unit.empty() ? Q(c.Title) : Q(c.Title + " (" + c.Unit + ")");
}

Qt::ItemFlags StdGuiTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
  if (_Table.Editable(index.row(), index.column())) f |= Qt::ItemIsEditable;
  return f;
}

QStringList StdGuiTableModel::mimeTypes() const {
  return {StdClipboardContent::MimeType, "text/plain"};
}

QMimeData* StdGuiTableModel::mimeData(const QModelIndexList& indexes) const {
  // The hook is not given the indexes, so it has to know the selection itself. Qt's drag takes
  // ownership of the result, so each call must return a new object.
  return _DragData ? _DragData() : QAbstractTableModel::mimeData(indexes);
}

bool StdGuiTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid()) return false;
  // An edit that leaves the text as shown is no change: the panel is not asked to commit.
  if (value.toString() == data(index, Qt::EditRole).toString()) return false;
  // The old refused cell is noted before the mark is cleared and signalled after, so that its
  // repaint no longer finds it red.
  const QModelIndex before = RefusedCell();
  _RefusedRow = _RefusedColumn = -1;
  _Refusal.clear();
  if (before.isValid()) emit dataChanged(before, before);
  // Set before the edit, so that the table reads "1,5" the way data showed it.
  _Table.SetDecimalSeparator(StdGuiSpinBox::DecimalSeparator());
  StdTableResult r;
  try {
    r = _Table.Edit(index.row(), index.column(), value.toString().toStdString());
  } catch (const std::exception& e) {
    // Nothing may leave into Qt's event loop; what the edit wrote is its history step's to undo.
    r = {false, e.what()};
  }
  if (!r.Ok) {
    // The mark is set before Changed runs, so a refresh from there already paints the cell red.
    _RefusedRow = index.row();
    _RefusedColumn = index.column();
    _Refusal = Q(r.Message);
    emit dataChanged(index, index);
  }
  // This may reset the model and make index stale, so index is not used from here on.
  Changed(_Refusal);
  if (!r.Ok && _SayRefused) _SayRefused(_Refusal);
  return r.Ok;
}

// A mark of -1, or one past the last row, gives an invalid index, which setData takes as no
// earlier refusal.
QModelIndex StdGuiTableModel::RefusedCell() const {
  return _RefusedRow >= 0 && _RefusedRow < _Rows ? index(_RefusedRow, _RefusedColumn)
                                                 : QModelIndex();
}
