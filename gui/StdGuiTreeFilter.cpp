/*
 * A depth-first walk from the top-level items settles the rows first and then the nodes above
 * them, which stay visible through what their children return.
 */
#include "StdGuiTreeFilter.h"

#include <QTreeWidget>

#include "StdGuiStandardTree.h"

namespace {
bool IsRow(const QTreeWidgetItem& item) {
  return item.data(0, StdGuiStandardTree::AddressRole).toString().contains('#');
}

// Shows the item when it or a row under it matches; the rows kept are counted.
bool Filter(QTreeWidgetItem& item, const QString& text, int& kept) {
  bool shown = false;
  if (IsRow(item)) {
    shown = text.isEmpty() || item.text(0).contains(text, Qt::CaseInsensitive);
    kept += shown ? 1 : 0;
  } else {
    // |= does not short-circuit, so every child is visited and gets its own hidden flag even after
    // one has matched.
    for (int i = 0; i < item.childCount(); ++i) shown |= Filter(*item.child(i), text, kept);
    shown |= text.isEmpty();
    if (shown && !text.isEmpty()) item.setExpanded(true);
  }
  item.setHidden(!shown);
  return shown;
}
}  // namespace

int StdGuiTreeFilter::Apply(QTreeWidget& tree, const QString& text) {
  int kept = 0;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) Filter(*tree.topLevelItem(i), text, kept);
  return kept;
}
