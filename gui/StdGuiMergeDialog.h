#pragma once
// The conflicts of a merge as a list to resolve cell by cell: each conflict's row, column and its
// base, ours and theirs values (in the standard's units), with a choice of ours or theirs.
#include <QCoreApplication>
#include <QDialog>
#include <vector>

#include "StdStandardMerge.h"

class QTableWidget;

class StdGuiMergeDialog : public QDialog {
  // The window's words are translated under this class's name (no moc here).
  Q_DECLARE_TR_FUNCTIONS(StdGuiMergeDialog)

 public:
  StdGuiMergeDialog(const std::vector<StdMergeConflict>& conflicts, QWidget* parent);

  QTableWidget* Table() const { return _Table; }
  // Conflict i's way, as chosen in its line (ours until changed).
  std::vector<StdStandardMerge::Take> Choices() const;
  // Every line's choice at once (the buttons "All Ours" and "All Theirs").
  void ChooseAll(StdStandardMerge::Take take);

 private:
  QTableWidget* _Table = nullptr;
};
