#pragma once
// The open standard's history of changes, shared by the session, scripts and the window. It is
// the value table's journal: every cell, entry and row change the table makes is recorded with
// what was there before, whoever makes it (a panel's commit, the management panel's add or
// remove, a paste, an import). Begin/Commit group what happens between them into one step;
// Abort takes it back. Changes made outside Begin/Commit become a step of their own, closed by
// the next Begin, Undo or Redo, so the history never skips a change it would have to undo over.
//
// Undo and redo write through the table's own non-fallible operations (WriteCell, InsertRow,
// EraseRow, SetEntry, ExchangeRows), so the tree's row nodes follow; callers rebuild any open
// panel afterwards. A bulk change that replaces a section's rows whole is kept as the rows it
// replaced, not as a record per cell.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ORKStandardValueJournal.h"

// One change of the table, as the journal reported it.
struct StdHistoryChange {
  enum class Kind { Cell, Entry, RowInserted, RowRemoved, Column, Rows };
  Kind What = Kind::Cell;
  int Section = -1;
  int Column = 0;                              // Cell
  int Row = 0;                                 // Cell, RowInserted, RowRemoved
  ORKUnicodeString Key;                        // Entry
  std::optional<ORKStandardCellValue> Before;  // Cell, Entry (none: the entry was new)
  ORKStandardCellValue After;                  // Cell, Entry
  std::vector<ORKStandardCellValue> Values;    // the whole row: RowInserted, RowRemoved
  // Column: real cells of rows Row, Row + 1, ... of one column, written one after the other (a
  // conversion writes whole columns). They hold the values the table does not hold now, one
  // double a cell: undoing or redoing the change swaps them with the table's.
  std::vector<double> Reals;
  int LastRow() const {
    return What == Kind::Column ? Row + static_cast<int>(Reals.size()) - 1 : Row;
  }
  // Rows: the section's rows on the other side of the change (before it while it is done, after
  // it while it is undone); undo and redo are the same exchange.
  std::shared_ptr<ORKStandardSectionRows> Rows;
};

class StdHistory final : private ORKStandardValueJournal {
 public:
  // Works out a step's text from its changes when Commit is given none.
  using Namer = std::function<std::string(const std::vector<StdHistoryChange>&)>;

  // Becomes the table's journal until destroyed.
  explicit StdHistory(ORKStandardValue& values);
  ~StdHistory();
  StdHistory(const StdHistory&) = delete;
  StdHistory& operator=(const StdHistory&) = delete;

  void SetNamer(Namer namer) { _Namer = std::move(namer); }

  // Opens a step; a Begin inside an open step opens a part of it, closed by its own Commit or
  // Abort. The first text given names the step (an outer Begin without one takes its part's, so
  // a command names the step a script line makes; none: the namer names it at Commit).
  void Begin(std::string text = std::string());
  // Closes the innermost Begin; closing the outermost one records the step when it changed
  // anything. A text given here replaces the one given to Begin. True when a step was recorded.
  bool Commit(std::optional<std::string> text = std::nullopt);
  // Takes back what changed since the innermost Begin and closes it.
  void Abort();
  bool InStep() const { return _Depth > 0; }
  // Closes the changes made outside any step into a step of their own (after a person's action
  // in a panel, say), so the next change is not merged into them.
  void Checkpoint() { SealLoose(); }
  // The changes of the step being built (inside Begin/Commit), in order.
  const std::vector<StdHistoryChange>& Pending() const { return _Current; }

  // Each false (and changes nothing) when there is nothing to undo or redo, or inside a step.
  bool Undo();
  bool Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  // Texts of the step Undo or Redo would take; empty when none.
  std::string UndoText() const;
  std::string RedoText() const;

  // Every recorded step's text, oldest first, and how many of them are done (the rest can be
  // redone).
  std::vector<std::string> Texts() const;
  std::size_t Done() const;
  // The changes of the step last recorded, undone or redone: what a view shows again after it.
  // Empty after Clear.
  const std::vector<StdHistoryChange>& LastChanges() const;

  // The standard now is the one last saved (or opened).
  void MarkSaved();
  // Undo, redo or a new change moved it away from the last save.
  bool ChangedSinceSave() const;
  // Forgets every step (after a change it could not record, or when the store is replaced).
  void Clear();

 private:
  struct Step {
    std::string Text;
    std::vector<StdHistoryChange> Changes;
  };

  void OnCellWrite(int section, int column, int row, const ORKStandardCellValue& before,
                   const ORKStandardCellValue& after) noexcept override;
  void OnEntryWrite(const ORKUnicodeString& key, const std::optional<ORKStandardCellValue>& before,
                    const ORKStandardCellValue& after) noexcept override;
  void OnRowInserted(int section, int row) noexcept override;
  void OnRowRemoving(int section, int row) noexcept override;
  void OnRowsReplaced(int section, ORKStandardSectionRows& before) noexcept override;
  // Keeps the change that make() describes; without it no earlier step could be undone soundly,
  // so a failure to keep it gives up the history instead.
  template <class Make>
  void Record(Make make) noexcept {
    if (_Applying || _Lost) return;
    try {
      _Current.push_back(make());
    } catch (...) {
      _Lost = true;
    }
  }
  StdHistoryChange RowChange(StdHistoryChange::Kind what, int section, int row) const;

  void SealLoose();
  void Seal(std::string text, bool name = true);
  std::string NameOf(const std::vector<StdHistoryChange>& changes) const;
  std::string TextOf(const Step& step) const;
  void Apply(StdHistoryChange& c, bool forward);
  // False (and the history cleared) when the table ran out of memory half-way.
  bool Replay(std::vector<StdHistoryChange>& changes, bool forward, std::size_t downTo = 0);
  // The write of the cell after the last one written, in the same column, joins its change.
  bool Extend(int section, int column, int row, const ORKStandardCellValue& before,
              const ORKStandardCellValue& after);
  void TakeBack(std::size_t downTo);

  ORKStandardValue& _Values;
  Namer _Namer;
  std::vector<Step> _Steps;
  std::size_t _Done = 0;
  // _Done when last saved; kNever once the saved state can no longer be reached.
  static constexpr std::size_t kNever = static_cast<std::size_t>(-1);
  std::size_t _Saved = 0;
  std::size_t _Last = kNever;              // the step last recorded, undone or redone
  std::vector<StdHistoryChange> _Current;  // of the open step, or loose changes
  std::vector<std::size_t> _Marks;         // where each open Begin started in _Current
  std::string _Text;
  int _TextDepth = 0;  // the depth of the Begin that gave _Text
  int _Depth = 0;
  bool _Applying = false;
  bool _Lost = false;  // a change could not be recorded
};
