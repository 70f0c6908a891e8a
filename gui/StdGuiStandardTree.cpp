#include "StdGuiStandardTree.h"

#include <QHeaderView>
#include <QSet>
#include <QSignalBlocker>

#include "ORKStandard.h"
#include "StdNodeResolver.h"

namespace {
QString Q(const ORKUnicodeString& text) { return QString::fromStdString(text.ConvertToUTF8()); }

void Add(ORKStandardObject& node, QTreeWidgetItem* item) {
  ORKString lateType;
  node.GetLateType(lateType);
  QString name = Q(node.DisplayName());
  if (node.GetKind() == ORKStandardObject::Kind::Row && name.isEmpty()) name = "(no name)";
  item->setText(0, name);
  item->setToolTip(0, QString::fromStdString(lateType.Str()));
  item->setData(0, StdGuiStandardTree::AddressRole,
                QString::fromStdString(StdNodeResolver::AddressOf(node)));
  ORKListValORKIStandardObject_var children;
  if (FAILED(node.GetChildren(children))) return;
  for (ORKIStandardObject_var& child : children)
    if (auto* c = dynamic_cast<ORKStandardObject*>(child.Get())) Add(*c, new QTreeWidgetItem(item));
}

void Expanded(QTreeWidgetItem* item, QSet<QString>& open) {
  if (item->isExpanded()) open.insert(item->data(0, StdGuiStandardTree::AddressRole).toString());
  for (int i = 0; i < item->childCount(); ++i) Expanded(item->child(i), open);
}

void Expand(QTreeWidgetItem* item, const QSet<QString>& open, bool all) {
  if (all ? item->childCount() > 0 && item->parent() == nullptr
          : open.contains(item->data(0, StdGuiStandardTree::AddressRole).toString()))
    item->setExpanded(true);
  for (int i = 0; i < item->childCount(); ++i) Expand(item->child(i), open, all);
}
}  // namespace

StdGuiStandardTree::StdGuiStandardTree(QWidget* parent) : QTreeWidget(parent) {
  setObjectName("StandardTree");
  setAccessibleName(tr("Standard"));
  setColumnCount(1);
  header()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void StdGuiStandardTree::Show(ORKStandard& standard) {
  const QSignalBlocker block(this);
  QSet<QString> open;
  for (int i = 0; i < topLevelItemCount(); ++i) Expanded(topLevelItem(i), open);
  const bool first = topLevelItemCount() == 0;
  const std::string current = CurrentAddress();
  clear();
  auto* root = new QTreeWidgetItem(this);
  Add(*standard.Root(), root);
  // At first the standard's own children show; later the tree keeps what the user opened.
  for (int i = 0; i < topLevelItemCount(); ++i) Expand(topLevelItem(i), open, first);
  if (!current.empty()) SetCurrentAddress(current);
}

QTreeWidgetItem* StdGuiStandardTree::ItemOf(const std::string& address) const {
  const QString a = QString::fromStdString(address);
  for (QTreeWidgetItemIterator it(const_cast<StdGuiStandardTree*>(this)); *it; ++it)
    if ((*it)->data(0, AddressRole).toString() == a) return *it;
  return nullptr;
}

bool StdGuiStandardTree::SetCurrentAddress(const std::string& address) {
  const QSignalBlocker block(this);
  QTreeWidgetItem* item = ItemOf(address);
  setCurrentItem(item);
  if (item) scrollToItem(item);
  return item != nullptr;
}

std::string StdGuiStandardTree::CurrentAddress() const {
  const QTreeWidgetItem* item = currentItem();
  return item ? item->data(0, AddressRole).toString().toStdString() : std::string();
}
