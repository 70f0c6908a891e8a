#pragma once
// The standard's tree: one item per node, named as the tree shows it (a row by its name), with
// the node's address for the editor session and its late type as a tooltip.
#include <QTreeWidget>
#include <string>

class ORKStandard;

class StdGuiStandardTree : public QTreeWidget {
 public:
  static constexpr int AddressRole = Qt::UserRole;

  explicit StdGuiStandardTree(QWidget* parent);

  // Fills the tree anew, keeping the expanded nodes and the current one when they still exist;
  // sends no selection signal.
  void Show(ORKStandard& standard);
  // Makes the node current without sending a selection signal; false when it is not there.
  bool SetCurrentAddress(const std::string& address);
  std::string CurrentAddress() const;
  QTreeWidgetItem* ItemOf(const std::string& address) const;
};
