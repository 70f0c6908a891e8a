#pragma once
// A node of the host's dialog tree: every frame, control and dialog box. Children are destroyed
// with their parent. The tree owns its objects: AddRef/Release only count, they never delete.
#include <cstddef>
#include <set>
#include <vector>

#include "ORKCommand.h"
#include "ORKString.h"
#include "ORKUnicodeString.h"

inline constexpr int ORKDlgSensitive = 8;
inline constexpr int ORKDlgInsensitive = 16;
inline constexpr int ORKDlgHide = 1;
inline constexpr int ORKDlgShow = 2;

// Justification of a child in its parent's grid: the sides it sticks to, and centring.
inline constexpr int ORKDlgStickLeft = 2;
inline constexpr int ORKDlgStickRight = 4;
inline constexpr int ORKDlgStickTop = 8;
inline constexpr int ORKDlgStickBottom = 16;
inline constexpr int ORKDlgCentreHorizontally = 32;
inline constexpr int ORKDlgCentreVertically = 64;
// Filling its cell (30), and filling it centred (126), as every panel places its children.
inline constexpr int ORKDlgJustifyFill =
    ORKDlgStickLeft | ORKDlgStickRight | ORKDlgStickTop | ORKDlgStickBottom;
inline constexpr int ORKDlgJustifyFillCentred =
    ORKDlgJustifyFill | ORKDlgCentreHorizontally | ORKDlgCentreVertically;

// Creation styles, by what is created. Labels, editors, buttons and lists take style 0.
inline constexpr long ORKDlgStyleDefault = 0;
inline constexpr long ORKDlgStyleInnerFrame = 1;        // a frame of values inside a panel
inline constexpr long ORKDlgStylePanelFrame = 0x80001;  // a panel, or a frame of a dialog box
inline constexpr long ORKDlgStyleBoxedFrame = 0xc0001;  // the picture's frame, the editor's frame
inline constexpr long ORKDlgStyleSpinner = 0x60000;
inline constexpr long ORKDlgStyleCombo = 0x200000;
inline constexpr long ORKDlgStyleOkCancelDialog = 0x3000201;
inline constexpr long ORKDlgStyleNotify = 0x10000000;
// The flags SetLine takes for the lines a combo or a selector list adds.
inline constexpr int ORKDlgLineFlags = 0x40;

struct ORKGridConstraints {
  int Row = 0, Column = 0, RowSpan = 1, ColumnSpan = 1, Justification = 0;
  bool operator==(const ORKGridConstraints&) const = default;
};

class ORKDialog : public ORKCommand {
 public:
  ORKDialog(ORKDialog* parent, const ORKString& name, long style);
  ~ORKDialog() override;

  ULONG AddRef() override;
  ULONG Release() override;
  ORKMetaClass* GetMetaObject() const override;
  static ORKMetaClass* MetaObject();

  // The host's allocation (a fault point, null when out of memory): a panel makes and destroys
  // a few dozen dialog objects each time it opens, so their blocks are recycled by size.
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* p, std::size_t size) noexcept;

  ORKDialog* GetFather() const { return _Father; }
  const std::vector<ORKDialog*>& GetChildren() const { return _Children; }
  const ORKString& GetName() const { return _Name; }
  long GetStyle() const { return _Style; }
  // First descendant (depth first, in creation order) with that name; null when none.
  ORKDialog* FindDescendant(const ORKString& name) const;

  void SetGridConstraints(int row, int column, int rowSpan, int columnSpan, int justification);
  bool HasGridConstraints() const { return _HasGrid; }
  ORKGridConstraints GetGridConstraints() const { return _Grid; }
  // Rows and columns of this object's own grid (frames and dialog boxes) that take extra space.
  void SetGridRowResizable(int row, int on = 1);
  void SetGridColumnResizable(int column, int on = 1);
  bool IsGridRowResizable(int row) const { return _Rows.count(row) > 0; }
  bool IsGridColumnResizable(int column) const { return _Columns.count(column) > 0; }
  const std::set<int>& ResizableRows() const { return _Rows; }
  const std::set<int>& ResizableColumns() const { return _Columns; }

  void SetSensitivity(int state);  // 8 or 16
  int GetSensitivity() const { return _Sensitivity; }
  bool IsEffectivelySensitive() const;  // it and all its ancestors are sensitive
  void SetVisibility(int state);        // 2 shows, 1 hides
  int GetVisibility() const { return _Visibility; }
  bool IsEffectivelyVisible() const;

  void SetTitle(const ORKUnicodeString& title);
  // The title set explicitly, else the catalog text under this object's name (see
  // GetResourceValueFromKey), else empty.
  ORKUnicodeString GetTitle() const;

  void SetIconName(const ORKString& name, const ORKString& name2 = "", const ORKString& name3 = "",
                   const ORKString& name4 = "", short flag = 0);
  const ORKString& GetIconName(int index = 1) const;

  // Looks key up in the catalog of the nearest object, from this one up, whose
  // GetResourceFilename names one (levels 0, 1, ... of that object in turn). Nonzero when found.
  int GetResourceValueFromKey(const ORKString& key, ORKUnicodeString& text,
                              void* reserved = nullptr) const;
  // The catalog this object names at a level; the toolkit's own objects name none ("").
  virtual ORKString GetResourceFilename(int level) const;

  // Destroys this object once the notification being handled is done (at once outside one).
  // Safe when the parent destroys it first: it is then destroyed only once.
  virtual void RequestDelayedDestruction();
  // Carries out the queued destructions; does nothing while a notification is being handled.
  static void ProcessDelayedDestructions();

 private:
  ORKDialog* _Father;
  std::vector<ORKDialog*> _Children;
  ORKString _Name;
  long _Style;
  bool _HasGrid = false;
  ORKGridConstraints _Grid;
  std::set<int> _Rows, _Columns;
  int _Sensitivity = ORKDlgSensitive;
  int _Visibility = ORKDlgShow;
  bool _HasTitle = false;
  ORKUnicodeString _Title;
  ORKString _Icons[4];
  ULONG _Count = 1;

  friend class ORKDlgToolkitAccess;
};
