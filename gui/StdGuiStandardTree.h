#pragma once
// The standard's tree: a view of StdGuiStandardModel, each node named as the tree shows it (a row
// by its name), with the node's address for the editor session and its late type as a tooltip.
// What the program does to it (showing a standard, making a node current, a change of the
// standard) sends no selection signal; a person's choice of a node does.
#include <QCoreApplication>
#include <QTreeView>
#include <functional>
#include <string>
#include <vector>

class ORKStandard;
class QMimeData;
class StdGuiStandardModel;

class StdGuiStandardTree : public QTreeView {
  // The window's words are translated under this class's name (no moc here).
  Q_DECLARE_TR_FUNCTIONS(StdGuiStandardTree)

 public:
  static constexpr int AddressRole = Qt::UserRole;

  explicit StdGuiStandardTree(QWidget* parent);

  // Shows a standard, keeping the open branches and the current node when they still exist;
  // anew (another file, or a reload) only the standard's own children show.
  void Show(ORKStandard& standard, bool anew = false);
  // After a change of the standard: the rows' names as they are now, a filter applied again.
  void Refresh();
  // Keeps the rows whose name holds the text, letter case aside, and the nodes above them; an
  // empty text shows everything. The number of rows kept.
  int SetFilter(const QString& text);
  // Makes the node current and shows it; false when it is not there.
  bool SetCurrentAddress(const std::string& address);
  std::string CurrentAddress() const;
  QModelIndex IndexOf(const std::string& address) const;
  StdGuiStandardModel& Model() const { return *_Model; }
  // Told when a person makes another node current.
  void SetChosenHook(std::function<void()> hook) { _Chosen = std::move(hook); }
  // Rows dropped on a node (a row stands for its section) go to the hook with the node's
  // address; it says whether it took them.
  using DropHook = std::function<bool(const std::string& address, const QMimeData& data)>;
  void SetDropHook(DropHook hook) { _Drop = std::move(hook); }
  // What a drop at the index does; false when nothing was taken.
  bool Drop(const QModelIndex& at, const QMimeData& data);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct State {
    std::vector<std::string> Open;
    std::string Current;
  };
  State Keep() const;
  void Restore(const State& state);
  void HideUnkept(const QModelIndex& parent);

  StdGuiStandardModel* _Model = nullptr;
  std::function<void()> _Chosen;
  DropHook _Drop;
  bool _Quiet = false;  // the program, not a person, is moving the current node
};
