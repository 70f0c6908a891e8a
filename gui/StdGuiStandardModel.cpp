/*
 * Presents a standard to Qt views as a one-column tree. Show has Collect walk the named nodes into
 * one flat vector, and an index carries its node's slot there. Section rows have no entry of their
 * own: their count, and the row numbers a filter keeps, sit on the section, and RowOf turns a
 * place back into a table row. Follow adjusts these as the standard reports rows coming and going;
 * when that fails or a filter is set, Sync reads them again and resets the model.
 */
#include "StdGuiStandardModel.h"

#include <algorithm>
#include <cstdlib>

#include "ORKStandard.h"

// An index's internal id: a named node's slot times two, or a row's section slot times two plus
// one (the row's place under its section is the index's row).
namespace {
QString Q(const ORKUnicodeString& text) { return QString::fromStdString(text.ConvertToUTF8()); }

// Slot 3 gives id 6 for the node itself and 7 for the rows under it; halving either leads back to
// 3, and IsRow tests the low bit.
quintptr NamedId(int slot) { return static_cast<quintptr>(slot) * 2; }
quintptr RowId(int slot) { return static_cast<quintptr>(slot) * 2 + 1; }
int SlotOf(const QModelIndex& index) { return static_cast<int>(index.internalId() / 2); }
}  // namespace

StdGuiStandardModel::StdGuiStandardModel(QObject* parent) : QAbstractItemModel(parent) {}

StdGuiStandardModel::~StdGuiStandardModel() {
  if (!_Standard) return;
  // The standard may live on with another holder, so it must stop reporting to this model before
  // the reference goes.
  _Standard->SetRowObserver(nullptr);
  _Standard->Release();
}

void StdGuiStandardModel::Show(ORKStandard* standard) {
  beginResetModel();
  // The new one first: the same standard shown again must not go meanwhile.
  if (standard) standard->AddRef();
  if (_Standard) {
    _Standard->SetRowObserver(nullptr);
    _Standard->Release();
  }
  _Standard = standard;
  // Slots and Node pointers belong to the standard shown before, so nothing of them may stay; the
  // filter text does stay and is applied to the new rows.
  _Named.clear();
  _ByPath.clear();
  _BySection.clear();
  if (_Standard) {
    _Standard->SetRowObserver(this);
    Collect(*_Standard->Root(), -1, 0);
    if (Filtering()) Refilter();
  }
  endResetModel();
}

// Lists a node, then its descendants depth first. The recursion grows _Named and may move its
// storage, so entries are reached by slot and no reference is held across the call.
void StdGuiStandardModel::Collect(ORKStandardObject& node, int parent, int place) {
  const int slot = static_cast<int>(_Named.size());
  _Named.push_back({});
  _Named[slot].Node = &node;
  _Named[slot].Parent = parent;
  _Named[slot].Place = place;
  _ByPath[node.Path().ConvertToUTF8()] = slot;
  if (node.GetKind() == ORKStandardObject::Kind::Section) {
    _Named[slot].Section = node.Section();
    _Named[slot].Rows = _Standard->Values()->RowCount(node.Section());
    _BySection[node.Section()] = slot;
    return;
  }
  if (node.GetKind() != ORKStandardObject::Kind::Plain) return;
  ORKListValORKIStandardObject_var children;
  if (FAILED(node.GetChildren(children))) return;
  for (ORKIStandardObject_var& child : children) {
    auto* c = dynamic_cast<ORKStandardObject*>(child.Get());
    if (!c) continue;
    // Both numbers are taken before the recursion: the child's place, and the slot the call is
    // about to fill. A child skipped above uses up no place, so places have no gaps.
    const int at = static_cast<int>(_Named[slot].Children.size());
    _Named[slot].Children.push_back(static_cast<int>(_Named.size()));
    Collect(*c, slot, at);
  }
}

int StdGuiStandardModel::SetFilter(const QString& text) {
  beginResetModel();
  _Filter = text;
  Refilter();
  endResetModel();
  int kept = 0;
  for (const Named& n : _Named)
    kept += n.Section < 0 ? 0 : rowCount(NamedIndex(&n - _Named.data()));
  return kept;
}

bool StdGuiStandardModel::Sync() {
  if (!_Lost && !Filtering()) return false;
  // Which rows a filter keeps may have changed with any name, and a lost change leaves only the
  // table to go by: the view keeps its state by address across the reset.
  beginResetModel();
  _Lost = false;
  for (Named& n : _Named)
    if (n.Section >= 0) n.Rows = _Standard->Values()->RowCount(n.Section);
  Refilter();
  endResetModel();
  return true;
}

bool StdGuiStandardModel::Matches(int section, int row) const {
  return Q(_Standard->Values()->RowName(section, row)).contains(_Filter, Qt::CaseInsensitive);
}

// Rows are tried from 1 upwards, so Kept is sorted; the binary searches in KeepAdded, KeepRemoved
// and IndexOf depend on that. The swap also gives the old memory back.
void StdGuiStandardModel::Refilter() {
  for (Named& n : _Named) {
    std::vector<int>().swap(n.Kept);
    if (n.Section < 0 || !Filtering()) continue;
    for (int r = 1; r <= n.Rows; ++r)
      if (Matches(n.Section, r)) n.Kept.push_back(r);
  }
}

// A place outside Kept gives 0, which is no table row. With 4 rows told, 5 in the table and Moving
// at 3, place 1 reads row 2 and place 2 reads row 4.
int StdGuiStandardModel::RowOf(const Named& n, int place) const {
  int row = place + 1;
  if (Filtering())
    row = place >= 0 && place < static_cast<int>(n.Kept.size())
              ? n.Kept[static_cast<std::size_t>(place)]
              : 0;
  // Moving keeps its value after the change; it is the comparison of counts that ends the stepping
  // over.
  const bool moving = n.Moving > 0 && _Standard->Values()->RowCount(n.Section) == n.Rows + 1;
  return moving && row >= n.Moving ? row + 1 : row;
}

void StdGuiStandardModel::OnRowAdded(int section, int row) { Follow(section, row, true); }

void StdGuiStandardModel::OnRowRemoved(int section, int row) { Follow(section, row, false); }

// Table rows count from 1 and Qt's from 0, so row 5 is told as place 4. After a failure the counts
// no longer fit, so further changes are ignored until Sync.
void StdGuiStandardModel::Follow(int section, int row, bool added) {
  auto it = _BySection.find(section);
  if (it == _BySection.end() || _Lost) return;
  const int slot = it->second;
  Guarded([&] {
    Named& n = _Named[static_cast<std::size_t>(slot)];
    n.Moving = row;
    const QModelIndex parent = NamedIndex(slot);
    if (Filtering()) return added ? KeepAdded(n, parent, row) : KeepRemoved(n, parent, row);
    if (added)
      beginInsertRows(parent, row - 1, row - 1);
    else
      beginRemoveRows(parent, row - 1, row - 1);
    n.Rows += added ? 1 : -1;
    if (added)
      endInsertRows();
    else
      endRemoveRows();
  });
}

// With Kept {2, 5, 7}, a row added at 5 shifts it to {2, 6, 8}. If the new name matches, it goes
// in at place 1: {2, 5, 6, 8}.
void StdGuiStandardModel::KeepAdded(Named& n, const QModelIndex& parent, int row) {
  // The rows kept after it move down with the count, between two signals.
  ++n.Rows;
  auto at = std::lower_bound(n.Kept.begin(), n.Kept.end(), row);
  for (auto i = at; i != n.Kept.end(); ++i) ++*i;
  // Its name is mostly written after this: Sync keeps it once it holds the text.
  if (!Matches(n.Section, row)) return;
  const int place = static_cast<int>(at - n.Kept.begin());
  beginInsertRows(parent, place, place);
  n.Kept.insert(n.Kept.begin() + place, row);
  endInsertRows();
}

// With Kept {2, 5, 7}, removing row 5 leaves {2, 6} and tells the views that place 1 goes.
// Removing row 4 gives {2, 4, 6} without a signal, as no place changes.
void StdGuiStandardModel::KeepRemoved(Named& n, const QModelIndex& parent, int row) {
  auto at = std::lower_bound(n.Kept.begin(), n.Kept.end(), row);
  const bool kept = at != n.Kept.end() && *at == row;
  const int place = static_cast<int>(at - n.Kept.begin());
  if (kept) beginRemoveRows(parent, place, place);
  if (kept) at = n.Kept.erase(at);
  for (auto i = at; i != n.Kept.end(); ++i) --*i;
  // The table still holds the row here; with the count lowered, RowOf adds one to the rows from
  // there on until the table drops it.
  --n.Rows;
  if (kept) endRemoveRows();
}

// A slot out of range gives an invalid index, which is how the root, with Parent -1, comes to have
// no parent.
QModelIndex StdGuiStandardModel::NamedIndex(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(_Named.size())) return {};
  return createIndex(_Named[static_cast<std::size_t>(slot)].Place, 0, NamedId(slot));
}

QModelIndex StdGuiStandardModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0 || row >= rowCount(parent)) return {};
  if (!parent.isValid()) return NamedIndex(0);
  const int slot = SlotOf(parent);
  const Named& n = _Named[static_cast<std::size_t>(slot)];
  if (n.Section >= 0) return createIndex(row, 0, RowId(slot));
  return NamedIndex(n.Children[static_cast<std::size_t>(row)]);
}

QModelIndex StdGuiStandardModel::parent(const QModelIndex& index) const {
  if (!index.isValid()) return {};
  const int slot = SlotOf(index);
  if (IsRow(index)) return NamedIndex(slot);
  return NamedIndex(_Named[static_cast<std::size_t>(slot)].Parent);
}

int StdGuiStandardModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return _Named.empty() ? 0 : 1;
  if (IsRow(parent) || parent.column() != 0) return 0;
  const Named& n = _Named[static_cast<std::size_t>(SlotOf(parent))];
  if (n.Section >= 0) return Filtering() ? static_cast<int>(n.Kept.size()) : n.Rows;
  return static_cast<int>(n.Children.size());
}

int StdGuiStandardModel::columnCount(const QModelIndex&) const { return 1; }

bool StdGuiStandardModel::hasChildren(const QModelIndex& parent) const {
  return rowCount(parent) > 0;
}

QVariant StdGuiStandardModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !_Standard) return {};
  const Named& n = _Named[static_cast<std::size_t>(SlotOf(index))];
  if (IsRow(index)) {
    const int row = RowOf(n, index.row());
    switch (role) {
      case Qt::DisplayRole: {
        const QString name = Q(_Standard->Values()->RowName(n.Section, row));
        return name.isEmpty() ? QStringLiteral("(no name)") : name;
      }
      case Qt::ToolTipRole:
        return QString::fromStdString(n.Node->RowLateType().Str());
      case AddressRole:
        return QString::fromStdString(AddressOf(index));
      default:
        return {};
    }
  }
  switch (role) {
    case Qt::DisplayRole:
      return Q(n.Node->DisplayName());
    case Qt::ToolTipRole: {
      ORKString lateType;
      n.Node->GetLateType(lateType);
      return QString::fromStdString(lateType.Str());
    }
    case AddressRole:
      return QString::fromStdString(AddressOf(index));
    default:
      return {};
  }
}

std::string StdGuiStandardModel::AddressOf(const QModelIndex& index) const {
  if (!index.isValid() || !_Standard) return {};
  const Named& n = _Named[static_cast<std::size_t>(SlotOf(index))];
  if (!IsRow(index)) return n.Node->Path().ConvertToUTF8();
  return _Standard->Values()->SectionName(n.Section).ConvertToUTF8() + "#" +
         std::to_string(RowOf(n, index.row()));
}

// Text after the last # is a row number only if it is all digits; otherwise the whole address is a
// path. Row addresses use table rows, not places: with Kept {3, 12}, #12 is place 1, and a hidden
// row has no index.
QModelIndex StdGuiStandardModel::IndexOf(const std::string& address) const {
  const std::size_t hash = address.rfind('#');
  if (hash != std::string::npos && hash + 1 < address.size() &&
      address.find_first_not_of("0123456789", hash + 1) == std::string::npos) {
    auto it = _ByPath.find(address.substr(0, hash));
    if (it == _ByPath.end()) return {};
    const Named& n = _Named[static_cast<std::size_t>(it->second)];
    const long row = std::strtol(address.c_str() + hash + 1, nullptr, 10);
    if (n.Section < 0 || row < 1 || row > n.Rows) return {};
    int place = static_cast<int>(row) - 1;
    if (Filtering()) {
      auto at = std::lower_bound(n.Kept.begin(), n.Kept.end(), static_cast<int>(row));
      if (at == n.Kept.end() || *at != row) return {};
      place = static_cast<int>(at - n.Kept.begin());
    }
    return createIndex(place, 0, RowId(it->second));
  }
  auto it = _ByPath.find(address);
  return it == _ByPath.end() ? QModelIndex() : NamedIndex(it->second);
}

bool StdGuiStandardModel::Kept(const QModelIndex& index) const {
  if (!Filtering()) return true;
  if (!index.isValid()) return false;
  // The model gives out row indexes only for rows the filter let through, so there is nothing left
  // to check.
  if (IsRow(index)) return true;
  const Named& n = _Named[static_cast<std::size_t>(SlotOf(index))];
  if (n.Section >= 0) return !n.Kept.empty();
  for (int child : n.Children)
    if (Kept(NamedIndex(child))) return true;
  return false;
}
