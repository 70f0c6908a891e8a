/*
 * Lays out merge conflicts in a table, one line each, and lets the user pick a side for every
 * line. The constructor fills the text cells and puts a combo box in the last column; these boxes
 * alone hold the choices, with no separate copy kept. ChooseAll sets them all and Choices reads
 * them back in the order of the conflicts given. Cancel leaves the boxes as they are, so the
 * caller should check the dialog's result before using the choices.
 */
#include "StdGuiMergeDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }
// Also the number of text columns before it: the header labels and the cells array must stay in
// step with this value.
constexpr int kChoice = 5;  // the column of the choice
}  // namespace

StdGuiMergeDialog::StdGuiMergeDialog(const std::vector<StdMergeConflict>& conflicts,
                                     QWidget* parent)
    : QDialog(parent) {
  setObjectName("MergeDialog");
  setWindowTitle(tr("Resolve the merge's conflicts"));
  auto* column = new QVBoxLayout(this);
  _Table = new QTableWidget(static_cast<int>(conflicts.size()), kChoice + 1, this);
  _Table->setObjectName("MergeConflicts");
  _Table->setHorizontalHeaderLabels(
      {tr("Row"), tr("Column"), tr("Base"), tr("Ours"), tr("Theirs"), tr("Take")});
  _Table->verticalHeader()->hide();
  _Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int i = 0; i < static_cast<int>(conflicts.size()); ++i) {
    const StdMergeConflict& c = conflicts[static_cast<std::size_t>(i)];
    const std::string cells[] = {c.Node, c.Column, c.Base, c.Ours, c.Theirs};
    for (int k = 0; k < kChoice; ++k) _Table->setItem(i, k, new QTableWidgetItem(Q(cells[k])));
    auto* choice = new QComboBox(_Table);
    // The order is relied on elsewhere: index 0 is ours and index 1 theirs in both Choices and
    // ChooseAll. A new box starts at index 0, so ours is the default.
    choice->addItems({tr("ours"), tr("theirs")});
    _Table->setCellWidget(i, kChoice, choice);
  }
  _Table->resizeColumnsToContents();
  column->addWidget(_Table, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("Merge"));
  // The action role keeps the dialog open when the button is pressed, so single lines can still be
  // changed afterwards.
  QPushButton* ours = buttons->addButton(tr("All Ours"), QDialogButtonBox::ActionRole);
  QPushButton* theirs = buttons->addButton(tr("All Theirs"), QDialogButtonBox::ActionRole);
  connect(ours, &QPushButton::clicked, this, [this] { ChooseAll(StdStandardMerge::Take::Ours); });
  connect(theirs, &QPushButton::clicked, this,
          [this] { ChooseAll(StdStandardMerge::Take::Theirs); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
  resize(900, 400);
}

std::vector<StdStandardMerge::Take> StdGuiMergeDialog::Choices() const {
  std::vector<StdStandardMerge::Take> each;
  for (int i = 0; i < _Table->rowCount(); ++i) {
    const auto* choice = qobject_cast<QComboBox*>(_Table->cellWidget(i, kChoice));
    // Anything but index 1 counts as ours, even a line without a box, so the result has one entry
    // for each line.
    each.push_back(choice && choice->currentIndex() == 1 ? StdStandardMerge::Take::Theirs
                                                         : StdStandardMerge::Take::Ours);
  }
  return each;
}

void StdGuiMergeDialog::ChooseAll(StdStandardMerge::Take take) {
  for (int i = 0; i < _Table->rowCount(); ++i)
    if (auto* choice = qobject_cast<QComboBox*>(_Table->cellWidget(i, kChoice)))
      choice->setCurrentIndex(take == StdStandardMerge::Take::Theirs ? 1 : 0);
}
