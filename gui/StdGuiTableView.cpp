/*
 * Shows one hole section as a table that can be filtered and sorted, and moves blocks of cells
 * between it, the clipboard and a drag. Data runs from StdSectionTable through StdGuiTableModel
 * and a sorting, filtering proxy to the QTableView, so a view row and a stored row are different
 * numbers, and calls into the table or the row transfer need the stored one. Copying offers plain
 * text and, where it can be made, a payload with units; pasting takes the payload when units
 * differ and the text otherwise. The result of a write goes to the model's Changed, which may
 * reach code outside this widget.
 */
#include "StdGuiTableView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <exception>

#include "StdClipboard.h"
#include "StdGuiSpinBox.h"
#include "StdGuiTableModel.h"
#include "StdRowTransfer.h"
#include "StdSectionTable.h"

// _Table is made before the body runs, so a section it rejects throws before any child widget
// exists.
StdGuiTableView::StdGuiTableView(StdOpenStandard& open, const std::string& section, QWidget* parent)
    : QWidget(parent), _Open(open), _Table(std::make_unique<StdSectionTable>(open, section)) {
  setObjectName("SectionTableView");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  _Filter = new QLineEdit(this);
  _Filter->setObjectName("TableFilter");
  _Filter->setPlaceholderText(tr("Show the sizes whose name contains\u2026 (Ctrl+F)"));
  _Filter->setClearButtonEnabled(true);
  _Filter->setAccessibleName(tr("Show the sizes whose name contains"));
  column->addWidget(_Filter);

  _Model = new StdGuiTableModel(*_Table, this);
  // A refused cell says why in the window's status bar as well as in its red tooltip.
  _Model->SetSayRefused([this](const QString& why) {
    // The window is looked up at the time of the refusal, so moving this widget to another window
    // needs no new wiring; outside a QMainWindow the message is not shown here. It stays for 8
    // seconds.
    if (auto* main = qobject_cast<QMainWindow*>(window()))
      main->statusBar()->showMessage(why, 8000);
  });
  _Proxy = new QSortFilterProxyModel(this);
  _Proxy->setSourceModel(_Model);
  // Sorting by the displayed text would put "10" before "9"; this role hands over the stored
  // number instead.
  _Proxy->setSortRole(StdGuiTableModel::SortRole);
  _Proxy->setFilterKeyColumn(0);
  _Proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
  // A fixed string, not a pattern: a dot or a bracket typed in the box matches only itself.
  connect(_Filter, &QLineEdit::textChanged, _Proxy, &QSortFilterProxyModel::setFilterFixedString);

  _View = new QTableView(this);
  _View->setAccessibleName(tr("Hole sizes of %1").arg(QString::fromStdString(section)));
  _View->setObjectName("SectionTable");
  _View->setModel(_Proxy);
  _View->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  _View->setSelectionMode(QAbstractItemView::ExtendedSelection);
  _View->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Rows dragged onto a section of another standard's tree are copied there, converted.
  _View->setDragEnabled(true);
  _View->setDragDropMode(QAbstractItemView::DragOnly);
  _View->setDefaultDropAction(Qt::CopyAction);
  _Model->SetDragData([this] { return CopyData(); });
  // Rows of one height and columns sized by their headers: nothing reads every cell up front.
  _View->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  _View->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // A header 50 pixels wide would ask for 74 and gets the minimum of 90; one of 100 gets 124.
  for (int c = 0; c < _Model->columnCount(); ++c)
    _View->setColumnWidth(
        c, std::max(90, _View->fontMetrics().horizontalAdvance(
                            _Model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) +
                            24));
  // Stored order until a person clicks a header.
  _View->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  // Enabling sorting sorts at once by the section the indicator names, so the indicator has to be
  // at -1 before this call or the table would open sorted by a column.
  _View->setSortingEnabled(true);
  _View->horizontalHeader()->setSortIndicatorShown(true);
  _View->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(_View, &QWidget::customContextMenuRequested, this, &StdGuiTableView::ContextMenu);
  column->addWidget(_View, 1);

  // The action belongs to the widget it is added to, and with it goes the reach of the shortcut: a
  // widget context needs that widget to have the focus, a window context works anywhere in the
  // window.
  auto shortcut = [this](const char* name, const QKeySequence& keys, QWidget* on,
                         Qt::ShortcutContext context, auto slot) {
    auto* a = new QAction(on);
    a->setObjectName(name);
    a->setShortcut(keys);
    a->setShortcutContext(context);
    connect(a, &QAction::triggered, this, slot);
    on->addAction(a);
  };
  // Limited to the table, so that Ctrl+C and Ctrl+V in the filter box still act on its own text.
  // The clipboard takes ownership of the object CopyData makes.
  shortcut("actionTableCopy", QKeySequence::Copy, _View, Qt::WidgetShortcut,
           [this] { QApplication::clipboard()->setMimeData(CopyData()); });
  shortcut("actionTablePaste", QKeySequence::Paste, _View, Qt::WidgetShortcut, [this] {
    if (const QMimeData* data = QApplication::clipboard()->mimeData()) Paste(*data);
  });
  shortcut("actionTableFilter", QKeySequence::Find, this, Qt::WindowShortcut, [this] {
    _Filter->setFocus(Qt::ShortcutFocusReason);
    _Filter->selectAll();
  });
}

StdGuiTableView::~StdGuiTableView() {
  // The model reads the table: it goes first.
  _View->setModel(nullptr);
  // Left to QWidget's destructor, these children would go after _Table, a member, had already been
  // destroyed. The proxy reads the model, so it is deleted before it.
  delete _Proxy;
  delete _Model;
}

// An add is recognised by the count having grown by exactly one, so the old count must be read
// before the model refreshes. With no current cell the column is -1, which becomes 0.
void StdGuiTableView::Refresh(const std::vector<int>* rows) {
  const int before = _Model->rowCount();
  const int column = std::max(_View->currentIndex().column(), 0);
  _Model->Refresh(rows);
  // An add appends (the host's AddRow): the current cell goes to the new row, not the first.
  const int after = _Model->rowCount();
  if (after == before + 1) {
    const QModelIndex added = _Proxy->mapFromSource(_Model->index(after - 1, column));
    // The index is invalid when the filter hides the new row; the current cell is then not moved.
    if (added.isValid()) _View->setCurrentIndex(added);
  }
}

// A view row past the end gives -1, which PasteText uses to notice a block that is too long.
int StdGuiTableView::SourceRow(int viewRow) const {
  const QModelIndex at = _Proxy->index(viewRow, 0);
  return at.isValid() ? _Proxy->mapToSource(at).row() : -1;
}

bool StdGuiTableView::ShowRow(int sourceRow) {
  const int column = std::max(0, _View->currentIndex().column());
  const QModelIndex at = _Proxy->mapFromSource(_Model->index(sourceRow, column));
  if (!at.isValid()) return false;
  _View->setCurrentIndex(at);
  _View->scrollTo(at);
  return true;
}

namespace {
// The view rows and columns a selection spans (the current cell when nothing is selected).
bool Span(const QTableView& view, int& top, int& left, int& bottom, int& right) {
  QModelIndexList cells = view.selectionModel()->selectedIndexes();
  if (cells.isEmpty() && view.currentIndex().isValid()) cells.push_back(view.currentIndex());
  if (cells.isEmpty()) return false;
  // The starting values lie outside every real index, so the first cell sets all four bounds. The
  // result is a bounding box: cells (2,1) and (5,3) alone give rows 2 to 5 and columns 1 to 3,
  // with the unselected cells between them.
  top = left = INT_MAX;
  bottom = right = -1;
  for (const QModelIndex& i : cells) {
    top = std::min(top, i.row());
    bottom = std::max(bottom, i.row());
    left = std::min(left, i.column());
    right = std::max(right, i.column());
  }
  return true;
}
}  // namespace

QString StdGuiTableView::CopySelection() const {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (!Span(*_View, top, left, bottom, right)) return {};
  // The block as the view shows it: its order, its rows.
  QString text;
  // Each row ends in a newline, the last one too: two rows of two cells become "a\tb\nc\td\n".
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c)
      text += (c > left ? "\t" : "") + _Proxy->index(r, c).data(Qt::DisplayRole).toString();
    text += '\n';
  }
  return text;
}

// Rows are appended, so the caller passes an empty vector. They can be out of numerical order when
// the view is sorted.
bool StdGuiTableView::Selection(std::vector<int>& rows, int& left, int& right) const {
  int top = 0, bottom = 0;
  if (!Span(*_View, top, left, bottom, right)) return false;
  for (int r = top; r <= bottom; ++r) rows.push_back(SourceRow(r));
  return std::find(rows.begin(), rows.end(), -1) == rows.end();
}

// The caller owns the object returned. The text is set first, so every way out leaves something to
// paste.
QMimeData* StdGuiTableView::CopyData() const {
  auto* data = new QMimeData;
  data->setText(CopySelection());
  std::vector<int> rows;
  int left = 0, right = 0;
  if (!Selection(rows, left, right)) return data;
  // Block is handed rows counted from 1, so stored row 0 goes as 1; PastePayload shifts its rows
  // the same way.
  for (int& r : rows) ++r;
  const auto& columns = _Table->Columns();
  try {
    const StdTransfer carried = StdRowTransfer::Block(
        _Open, _Table->Address(), rows, columns[static_cast<std::size_t>(left)].Column,
        columns[static_cast<std::size_t>(right)].Column);
    data->setData(StdClipboardContent::MimeType,
                  QByteArray::fromStdString(StdClipboard::Encode(_Open, carried).Payload));
  } catch (const std::exception&) {
    // The text alone still serves a spreadsheet.
  }
  return data;
}

bool StdGuiTableView::Paste(const QMimeData& data) {
  // Values in this section's units paste as their text, at the current cell as a spreadsheet's
  // do; values in other units go in by column name, converted.
  if (data.hasFormat(StdClipboardContent::MimeType)) {
    const std::string payload = data.data(StdClipboardContent::MimeType).toStdString();
    // Stays false both when the units agree and when the payload cannot be decoded, and either
    // case ends in the text paste below.
    bool converts = false;
    try {
      converts =
          !StdRowTransfer::UnitChange(StdClipboard::Decode(payload), _Open, _Table->Address())
               .empty();
    } catch (const std::exception&) {
      // Not ours to read: its text is pasted.
    }
    if (converts) return PastePayload(payload);
  }
  return PasteText(data.text());
}

bool StdGuiTableView::PastePayload(const std::string& payload) {
  // A block lands on the rows the view shows from the current one; whole rows are added.
  std::vector<int> rows;
  const QModelIndex at = _View->currentIndex();
  // Takes every shown row from the current cell down; without a current cell the list stays empty.
  if (at.isValid())
    for (int r = at.row(); r < _Proxy->rowCount(); ++r) rows.push_back(SourceRow(r) + 1);
  StdPasteResult r;
  try {
    const StdTransfer carried = StdClipboard::Decode(payload);
    // Cuts the target rows to the number carried: 3 carried with 10 rows below leaves 3. With only
    // 2 rows below, 2 are passed on.
    if (!carried.WholeRows) rows.resize(std::min(rows.size(), carried.Rows.size()));
    r = carried.WholeRows ? StdClipboard::Paste(_Open, _Table->Address(), payload)
                          : StdClipboard::Paste(_Open, _Table->Address(), payload, rows);
  } catch (const std::exception& e) {
    r = {false, e.what()};
  }
  // The listener may build this view again: nothing of it is used after.
  _Model->Changed(r.Ok ? QString() : QString::fromStdString(r.Message));
  // r is a local, so it can still be read if the listener has destroyed this view.
  return r.Ok;
}

bool StdGuiTableView::PasteText(const QString& text) {
  const QModelIndex at = _View->currentIndex();
  const auto block = StdSectionTable::ParseBlock(text.toStdString());
  // With no cell to start from or nothing to paste, this returns without telling the listener.
  if (!at.isValid() || block.empty()) return false;
  // The targets follow each other in the view, but under a sort their stored numbers may be 4, 0,
  // 7, so the table gets the whole list instead of a first row.
  std::vector<int> rows;
  for (std::size_t i = 0; i < block.size(); ++i)
    rows.push_back(SourceRow(at.row() + static_cast<int>(i)));
  // Checked before anything is written: with 10 rows shown, a block of 3 at view row 8 needs row
  // 10, which gives -1, and the whole block is refused.
  if (std::find(rows.begin(), rows.end(), -1) != rows.end()) {
    _Model->Changed(tr("The block of %1 rows goes past the last row shown.").arg(block.size()));
    return false;
  }
  _Table->SetDecimalSeparator(StdGuiSpinBox::DecimalSeparator());
  StdTableResult r;
  try {
    r = _Table->Paste(rows, at.column(), block);
  } catch (const std::exception& e) {
    r = {false, e.what()};
  }
  _Model->Changed(r.Ok ? QString() : QString::fromStdString(r.Message));
  return r.Ok;
}

void StdGuiTableView::ContextMenu(const QPoint& at) {
  const QModelIndex index = _View->indexAt(at);
  if (!index.isValid()) return;
  // Translated to a stored row before the menu opens, since the actions take stored rows.
  const int row = _Proxy->mapToSource(index).row();
  QMenu menu(this);
  menu.setObjectName("TableMenu");
  auto entry = [&](const QString& text, const std::function<void(int)>& act, bool enabled) {
    QAction* a = menu.addAction(text);
    // An entry whose action was not set is shown greyed out.
    a->setEnabled(enabled && act);
    if (act) connect(a, &QAction::triggered, this, [act, row] { act(row); });
  };
  const bool editable = !_Table->ReadOnly();
  entry(tr("New size from this row\u2026"), _Actions.NewFrom, editable);
  entry(tr("Remove\u2026"), _Actions.Remove, editable);
  entry(tr("Open in panel"), _Actions.Open, true);
  // For a scroll area Qt gives the requested position in viewport coordinates, so indexAt takes it
  // as it is and the viewport does the mapping.
  menu.exec(_View->viewport()->mapToGlobal(at));
}
