#include "StdGuiTableView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <exception>

#include "StdGuiSpinBox.h"
#include "StdGuiTableModel.h"
#include "StdSectionTable.h"

StdGuiTableView::StdGuiTableView(StdOpenStandard& open, const std::string& section, QWidget* parent)
    : QWidget(parent), _Table(std::make_unique<StdSectionTable>(open, section)) {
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
    if (auto* main = qobject_cast<QMainWindow*>(window()))
      main->statusBar()->showMessage(why, 8000);
  });
  _Proxy = new QSortFilterProxyModel(this);
  _Proxy->setSourceModel(_Model);
  _Proxy->setSortRole(StdGuiTableModel::SortRole);
  _Proxy->setFilterKeyColumn(0);
  _Proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
  connect(_Filter, &QLineEdit::textChanged, _Proxy, &QSortFilterProxyModel::setFilterFixedString);

  _View = new QTableView(this);
  _View->setAccessibleName(tr("Hole sizes of %1").arg(QString::fromStdString(section)));
  _View->setObjectName("SectionTable");
  _View->setModel(_Proxy);
  _View->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  _View->setSelectionMode(QAbstractItemView::ExtendedSelection);
  _View->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Rows of one height and columns sized by their headers: nothing reads every cell up front.
  _View->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  _View->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  for (int c = 0; c < _Model->columnCount(); ++c)
    _View->setColumnWidth(
        c, std::max(90, _View->fontMetrics().horizontalAdvance(
                            _Model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) +
                            24));
  // Stored order until a person clicks a header.
  _View->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  _View->setSortingEnabled(true);
  _View->horizontalHeader()->setSortIndicatorShown(true);
  _View->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(_View, &QWidget::customContextMenuRequested, this, &StdGuiTableView::ContextMenu);
  column->addWidget(_View, 1);

  auto shortcut = [this](const char* name, const QKeySequence& keys, QWidget* on,
                         Qt::ShortcutContext context, auto slot) {
    auto* a = new QAction(on);
    a->setObjectName(name);
    a->setShortcut(keys);
    a->setShortcutContext(context);
    connect(a, &QAction::triggered, this, slot);
    on->addAction(a);
  };
  shortcut("actionTableCopy", QKeySequence::Copy, _View, Qt::WidgetShortcut,
           [this] { QApplication::clipboard()->setText(CopySelection()); });
  shortcut("actionTablePaste", QKeySequence::Paste, _View, Qt::WidgetShortcut,
           [this] { PasteText(QApplication::clipboard()->text()); });
  shortcut("actionTableFilter", QKeySequence::Find, this, Qt::WindowShortcut, [this] {
    _Filter->setFocus(Qt::ShortcutFocusReason);
    _Filter->selectAll();
  });
}

StdGuiTableView::~StdGuiTableView() {
  // The model reads the table: it goes first.
  _View->setModel(nullptr);
  delete _Proxy;
  delete _Model;
}

void StdGuiTableView::Refresh(const std::vector<int>* rows) {
  const int before = _Model->rowCount();
  const int column = std::max(_View->currentIndex().column(), 0);
  _Model->Refresh(rows);
  // An add appends (the host's AddRow): the current cell goes to the new row, not the first.
  const int after = _Model->rowCount();
  if (after == before + 1) {
    const QModelIndex added = _Proxy->mapFromSource(_Model->index(after - 1, column));
    if (added.isValid()) _View->setCurrentIndex(added);
  }
}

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

QString StdGuiTableView::CopySelection() const {
  QModelIndexList cells = _View->selectionModel()->selectedIndexes();
  if (cells.isEmpty() && _View->currentIndex().isValid()) cells.push_back(_View->currentIndex());
  if (cells.isEmpty()) return {};
  int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
  for (const QModelIndex& i : cells) {
    top = std::min(top, i.row());
    bottom = std::max(bottom, i.row());
    left = std::min(left, i.column());
    right = std::max(right, i.column());
  }
  // The block as the view shows it: its order, its rows.
  QString text;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c)
      text += (c > left ? "\t" : "") + _Proxy->index(r, c).data(Qt::DisplayRole).toString();
    text += '\n';
  }
  return text;
}

bool StdGuiTableView::PasteText(const QString& text) {
  const QModelIndex at = _View->currentIndex();
  const auto block = StdSectionTable::ParseBlock(text.toStdString());
  if (!at.isValid() || block.empty()) return false;
  std::vector<int> rows;
  for (std::size_t i = 0; i < block.size(); ++i)
    rows.push_back(SourceRow(at.row() + static_cast<int>(i)));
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
  const int row = _Proxy->mapToSource(index).row();
  QMenu menu(this);
  menu.setObjectName("TableMenu");
  auto entry = [&](const QString& text, const std::function<void(int)>& act, bool enabled) {
    QAction* a = menu.addAction(text);
    a->setEnabled(enabled && act);
    if (act) connect(a, &QAction::triggered, this, [act, row] { act(row); });
  };
  const bool editable = !_Table->ReadOnly();
  entry(tr("New size from this row\u2026"), _Actions.NewFrom, editable);
  entry(tr("Remove\u2026"), _Actions.Remove, editable);
  entry(tr("Open in panel"), _Actions.Open, true);
  menu.exec(_View->viewport()->mapToGlobal(at));
}
