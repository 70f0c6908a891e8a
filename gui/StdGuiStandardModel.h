#pragma once
// The standard's tree as a Qt item model: the named nodes (root, units, entries, sections,
// surfaces) are listed once, a section's rows are read from the value table when the view asks
// for them, so a tree of any size is filled at once and a change costs what it touches. Rows
// added or removed are told by the standard as they happen, so the view's current node and its
// open branches follow their node. A filter keeps the rows whose name holds a text.
#include <QAbstractItemModel>
#include <string>
#include <unordered_map>
#include <vector>

#include "ORKStandardValueObserver.h"

class ORKStandard;
class ORKStandardObject;

class StdGuiStandardModel : public QAbstractItemModel, private ORKStandardValueObserver {
 public:
  static constexpr int AddressRole = Qt::UserRole;

  explicit StdGuiStandardModel(QObject* parent);
  ~StdGuiStandardModel() override;
  StdGuiStandardModel(const StdGuiStandardModel&) = delete;
  StdGuiStandardModel& operator=(const StdGuiStandardModel&) = delete;

  // Shows another standard (null: none); holds a reference on it while it is shown.
  void Show(ORKStandard* standard);
  // Keeps the rows whose name holds text, letter case aside (every row when it is empty); the
  // number of rows kept.
  int SetFilter(const QString& text);
  const QString& Filter() const { return _Filter; }
  // After a change of the table: a filter is applied to the rows' names again, and a change
  // the model could not follow (out of memory) is caught up with. True when the model was reset.
  bool Sync();

  QModelIndex IndexOf(const std::string& address) const;
  std::string AddressOf(const QModelIndex& index) const;
  static bool IsRow(const QModelIndex& index) {
    return index.isValid() && (index.internalId() & 1);
  }
  // A node other than a row that the filter keeps: a section with a row kept, or a node above
  // one; every node while there is no filter.
  bool Kept(const QModelIndex& index) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  // A named node; a section's rows hang on it.
  struct Named {
    ORKStandardObject* Node = nullptr;  // borrowed from the standard
    int Parent = -1;                    // slot of the parent; -1 for the root
    int Place = 0;                      // its row under the parent
    std::vector<int> Children;          // slots
    int Section = -1;                   // the value table's section of a section node
    int Rows = 0;                       // of a section, unfiltered, as the model has told them
    std::vector<int> Kept;              // of a section while filtering: its rows kept, from 1
    int Moving = 0;                     // the table's row coming or going, while it does
  };

  void OnRowAdded(int section, int row) override;
  void OnRowRemoved(int section, int row) override;
  // A row of a section the model shows came or is going: told to the views as it happens.
  void Follow(int section, int row, bool added);
  // The same while a filter keeps some rows only.
  void KeepAdded(Named& n, const QModelIndex& parent, int row);
  void KeepRemoved(Named& n, const QModelIndex& parent, int row);
  void Collect(ORKStandardObject& node, int parent, int place);
  void Refilter();
  bool Matches(int section, int row) const;
  bool Filtering() const { return !_Filter.isEmpty(); }
  // The table row of a place under a section. While the table holds one row more than the model
  // has told (a row it has added and the model not yet, or one the model has taken away and the
  // table not yet), that row is passed over, so that every read agrees with what was told.
  int RowOf(const Named& n, int place) const;
  QModelIndex NamedIndex(int slot) const;
  // Runs a step of following the table, which tells it in the middle of its own change; a
  // failure leaves the model to catch up in Sync.
  template <class Step>
  void Guarded(Step step) noexcept {
    try {
      step();
    } catch (...) {
      _Lost = true;
    }
  }

  ORKStandard* _Standard = nullptr;  // referenced
  std::vector<Named> _Named;
  std::unordered_map<std::string, int> _ByPath;
  std::unordered_map<int, int> _BySection;
  QString _Filter;
  bool _Lost = false;
};
