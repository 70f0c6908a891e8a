#pragma once
// The tree's filter (Ctrl+Shift+F): keeps the rows whose name holds the text, letter case
// aside, and the nodes above them; an empty text shows everything.
#include <QString>

class QTreeWidget;

class StdGuiTreeFilter {
 public:
  // The number of rows kept.
  static int Apply(QTreeWidget& tree, const QString& text);
};
