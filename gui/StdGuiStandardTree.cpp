/*
 * Shows the standard's model as a tree and tells a person's choice of a node apart from moves the
 * program makes. Show, Refresh and SetFilter raise _Quiet, note the open branches and current node
 * as addresses with Keep, let the model change, and bring them back with Restore. Addresses are
 * used because a model reset makes indexes invalid. Drops are passed to a hook with the address of
 * the node they landed on.
 */
#include "StdGuiStandardTree.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>

#include "ORKStandard.h"
#include "StdClipboard.h"
#include "StdGuiStandardModel.h"

StdGuiStandardTree::StdGuiStandardTree(QWidget* parent) : QTreeView(parent) {
  setObjectName("StandardTree");
  setAccessibleName(tr("Standard"));
  header()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
  // One line a node: nothing asks every row for its size.
  setUniformRowHeights(true);
  _Model = new StdGuiStandardModel(this);
  // Before the view's own: a row that comes or goes moves the current node, which is no choice.
  for (auto before :
       {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsAboutToBeRemoved})
    connect(_Model, before, this, [this] { _Quiet = true; });
  for (auto after : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(_Model, after, this, [this] { _Quiet = false; });
  setModel(_Model);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  // Connected after setModel, because that call gives the view a new selection model.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (!_Quiet && _Chosen) _Chosen();
  });
}

StdGuiStandardTree::State StdGuiStandardTree::Keep() const {
  State s;
  s.Current = CurrentAddress();
  // Only named nodes have children: a walk of them, not of the rows.
  std::vector<QModelIndex> todo{_Model->index(0, 0)};
  while (!todo.empty()) {
    const QModelIndex at = todo.back();
    todo.pop_back();
    if (!at.isValid() || StdGuiStandardModel::IsRow(at)) continue;
    if (isExpanded(at)) s.Open.push_back(_Model->AddressOf(at));
    // Looking at the first child is enough: a section has only rows below it and other nodes have
    // none, so a long section is passed over in one step.
    if (!StdGuiStandardModel::IsRow(_Model->index(0, 0, at)))
      for (int i = 0; i < _Model->rowCount(at); ++i) todo.push_back(_Model->index(i, 0, at));
  }
  return s;
}

// An address that is gone gives an invalid index, which expand ignores. The current node comes
// last, so that scrolling to it works on the final layout.
void StdGuiStandardTree::Restore(const State& state) {
  for (const std::string& open : state.Open) expand(_Model->IndexOf(open));
  HideUnkept(QModelIndex());
  if (!state.Current.empty()) SetCurrentAddress(state.Current);
}

// The model already leaves out filtered rows, so only named nodes are hidden here. Branches opened
// for a filter are noted by the next Keep and so stay open when the filter is cleared.
void StdGuiStandardTree::HideUnkept(const QModelIndex& parent) {
  for (int i = 0; i < _Model->rowCount(parent); ++i) {
    const QModelIndex at = _Model->index(i, 0, parent);
    if (StdGuiStandardModel::IsRow(at)) return;
    const bool kept = _Model->Kept(at);
    setRowHidden(i, parent, !kept);
    if (kept && !_Model->Filter().isEmpty()) expand(at);
    HideUnkept(at);
  }
}

void StdGuiStandardTree::Show(ORKStandard& standard, bool anew) {
  _Quiet = true;
  const State state = anew ? State() : Keep();
  _Model->Show(&standard);
  if (anew) expand(_Model->index(0, 0));
  Restore(state);
  _Quiet = false;
}

void StdGuiStandardTree::Refresh() {
  _Quiet = true;
  const State state = Keep();
  // Without a reset the view still has its open branches and current node, so a repaint is enough.
  if (_Model->Sync())
    Restore(state);
  else
    viewport()->update();  // the rows are read as they are painted
  _Quiet = false;
}

int StdGuiStandardTree::SetFilter(const QString& text) {
  _Quiet = true;
  const State state = Keep();
  const int kept = _Model->SetFilter(text);
  Restore(state);
  _Quiet = false;
  return kept;
}

QModelIndex StdGuiStandardTree::IndexOf(const std::string& address) const {
  return _Model->IndexOf(address);
}

bool StdGuiStandardTree::SetCurrentAddress(const std::string& address) {
  // Restore calls this while _Quiet is already raised, so the earlier value is put back rather
  // than false; otherwise the rest of the caller's work could count as a person's choice.
  const bool quiet = _Quiet;
  _Quiet = true;
  const QModelIndex at = _Model->IndexOf(address);
  if (at.isValid()) {
    for (QModelIndex p = at.parent(); p.isValid(); p = p.parent()) expand(p);
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    scrollTo(at);
  } else {
    selectionModel()->clearCurrentIndex();
    selectionModel()->clearSelection();
  }
  _Quiet = quiet;
  return at.isValid();
}

std::string StdGuiStandardTree::CurrentAddress() const { return _Model->AddressOf(currentIndex()); }

bool StdGuiStandardTree::Drop(const QModelIndex& at, const QMimeData& data) {
  if (!_Drop || !at.isValid() || !data.hasFormat(StdClipboardContent::MimeType)) return false;
  const QModelIndex node = StdGuiStandardModel::IsRow(at) ? at.parent() : at;
  return _Drop(_Model->AddressOf(node), data);
}

void StdGuiStandardTree::dragEnterEvent(QDragEnterEvent* event) {
  if (_Drop && event->mimeData()->hasFormat(StdClipboardContent::MimeType))
    event->acceptProposedAction();
  else
    event->ignore();
}

void StdGuiStandardTree::dragMoveEvent(QDragMoveEvent* event) {
  // Entering the view is accepted anywhere, but a move only over a node, since a drop needs an
  // address.
  const bool over = indexAt(event->position().toPoint()).isValid();
  if (_Drop && over && event->mimeData()->hasFormat(StdClipboardContent::MimeType))
    event->acceptProposedAction();
  else
    event->ignore();
}

void StdGuiStandardTree::dropEvent(QDropEvent* event) {
  if (Drop(indexAt(event->position().toPoint()), *event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}
