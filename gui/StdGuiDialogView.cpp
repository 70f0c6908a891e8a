#include "StdGuiDialogView.h"

#include <QAccessible>
#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "ORKDlgDialog.h"
#include "ORKDlgNotify.h"
#include "ORKMetaClass.h"
#include "StdGuiDialogBox.h"
#include "StdGuiWidgetMap.h"

namespace {
// A notify is not counted as a box, so it gets no window of its own here.
bool IsBox(const ORKDialog* o) {
  return dynamic_cast<const ORKDlgDialog*>(o) && !dynamic_cast<const ORKDlgNotify*>(o);
}

// Objects in depth-first order with their classes and whether each dialog box is shown: when
// this changes, widgets are made anew.
void Walk(const ORKDialog& o, std::vector<const void*>& shape) {
  shape.push_back(&o);
  // The class is kept beside the address, so a new object of another class at a reused address
  // still changes the shape.
  shape.push_back(o.GetMetaObject());
  if (IsBox(&o)) shape.push_back(o.GetVisibility() == ORKDlgShow ? &o : nullptr);
  // What lies inside a notify is left out, so a change there does not rebuild the widgets.
  if (dynamic_cast<const ORKDlgNotify*>(&o)) return;
  // The null and the repeated address enclose the children, so nesting shows. Leaving out classes,
  // B inside A gives A 0 B 0 B A, while B after A gives A 0 A B 0 B.
  shape.push_back(nullptr);
  for (const ORKDialog* c : o.GetChildren())
    if (c) Walk(*c, shape);
  shape.push_back(&o);
}
}  // namespace

StdGuiDialogView::StdGuiDialogView(ORKDialog& root, StdGuiIcons& icons, QWidget* parent)
    : QWidget(parent), _Root(root), _Icons(icons) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  Sync();
}

StdGuiDialogView::~StdGuiDialogView() {
  // Set first, so that a signal during the teardown cannot start a new Sync.
  _Dying = true;
  Discard();
}

std::vector<const void*> StdGuiDialogView::Shape() const {
  std::vector<const void*> shape;
  Walk(_Root, shape);
  return shape;
}

bool StdGuiDialogView::InDialogBox(const ORKDialog* object) const {
  for (const ORKDialog* d = object; d; d = d->GetFather())
    if (IsBox(d)) return true;
  return false;
}

void StdGuiDialogView::Discard() {
  // Widgets may be inside the signal that led here: they go once it is done, mute meanwhile.
  for (const Entry& e : _Entries) {
    // A muted widget sends no destroyed(), so the accessibility cache would keep its interface
    // past it and hand it out for a new widget at the same address: it goes now.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(e.Widget))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    e.Widget->disconnect();
    e.Widget->blockSignals(true);
  }
  _Entries.clear();
  for (StdGuiDialogBox* box : _Boxes) {
    box->hide();
    box->deleteLater();
  }
  _Boxes.clear();
  if (_Content) {
    _Content->hide();
    _Content->deleteLater();
    _Content = nullptr;
  }
}

void StdGuiDialogView::Build() {
  Discard();
  _Content = StdGuiWidgetMap::Make(_Root, this, *this);
  // With no content, Sync tries to build again each time it is called.
  if (!_Content) return;
  // At its natural height, like a panel in the host's editor; the width follows the window.
  static_cast<QVBoxLayout*>(layout())->addWidget(_Content, 0, Qt::AlignTop);
  _Entries.push_back({&_Root, _Content});
  if (QGridLayout* grid = StdGuiWidgetMap::Grid(_Content)) BuildChildren(_Root, _Content, *grid);
}

void StdGuiDialogView::BuildChildren(ORKDialog& object, QWidget* widget, QGridLayout& grid) {
  StdGuiWidgetMap::ConfigureGrid(object, grid);
  for (ORKDialog* child : object.GetChildren()) {
    if (!child) continue;
    // A dialog box is a window of its own, parented here so it goes with the view.
    const bool box = IsBox(child);
    QWidget* w = StdGuiWidgetMap::Make(*child, box ? this : widget, *this);
    // A child without a widget is left out together with everything below it.
    if (!w) continue;
    _Entries.push_back({child, w});
    if (box)
      _Boxes.push_back(static_cast<StdGuiDialogBox*>(w));
    else
      StdGuiWidgetMap::Place(*child, w, grid);
    if (QGridLayout* inner = StdGuiWidgetMap::Grid(w)) BuildChildren(*child, w, *inner);
  }
}

void StdGuiDialogView::Sync() {
  if (_Dying) return;
  std::vector<const void*> shape = Shape();
  if (shape != _Shape || !_Content) {
    _Shape = std::move(shape);
    Build();
  }
  // This also fills widgets that Build has just made.
  for (const Entry& e : _Entries) StdGuiWidgetMap::Update(*e.Object, *e.Widget, _Icons);
  for (StdGuiDialogBox* box : _Boxes) {
    auto it = std::find_if(_Entries.begin(), _Entries.end(),
                           [box](const Entry& e) { return e.Widget == box; });
    const bool shown = it != _Entries.end() && it->Object->GetVisibility() == ORKDlgShow;
    // Acting only on a difference keeps a plain refresh from raising the window or taking the
    // focus again.
    if (shown && !box->isVisible()) {
      box->show();
      box->raise();
      box->activateWindow();
    } else if (!shown && box->isVisible()) {
      box->hide();
    }
  }
}

void StdGuiDialogView::Act(ORKDialog* object, QWidget* widget,
                           const std::function<ORKActionResult()>& action, bool edit) {
  if (_Dying || _Acting) return;
  const bool known = std::any_of(_Entries.begin(), _Entries.end(), [&](const Entry& e) {
    return e.Object == object && e.Widget == widget;
  });
  if (!known) return;
  // Worked out before the action, which may change the tree that the question is about.
  const bool valueEdit = edit && !InDialogBox(object);
  // Signals that come in while the action runs are ignored, so one action cannot start another.
  _Acting = true;
  const ORKActionResult result = action();
  _Acting = false;
  Sync();
  if (_Hook) _Hook(result, valueEdit);
}

QWidget* StdGuiDialogView::WidgetOf(const ORKDialog* object) const {
  for (const Entry& e : _Entries)
    if (e.Object == object) return e.Widget;
  return nullptr;
}

StdGuiDialogBox* StdGuiDialogView::OpenDialogBox() const {
  // An inner box is listed after the box that holds it, so searching from the end finds the inner
  // one first.
  for (auto it = _Boxes.rbegin(); it != _Boxes.rend(); ++it)
    if ((*it)->isVisible()) return *it;
  return nullptr;
}
