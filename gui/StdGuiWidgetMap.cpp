/*
 * Makes the Qt widget that stands for a toolkit dialog object, places it in its container's grid
 * and copies the object's state onto it. What the user does runs from the widget's signal to
 * StdGuiActionSink::Act, with a closure that makes the matching ORKUserActions call; the state
 * comes back through Update. Make and Update test the object's class in the same order, and Update
 * casts the widget on the strength of that test, so a change to one chain needs the same change in
 * the other.
 */
#include "StdGuiWidgetMap.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>

#include "ORKDlgCombo.h"
#include "ORKDlgDialog.h"
#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgLabel.h"
#include "ORKDlgNotify.h"
#include "ORKDlgPushButton.h"
#include "ORKDlgRadioButton.h"
#include "ORKDlgSelectorList.h"
#include "ORKDlgSpinner.h"
#include "StdGuiActionSink.h"
#include "StdGuiDialogBox.h"
#include "StdGuiIcons.h"
#include "StdGuiPictureLabel.h"
#include "StdGuiSpinBox.h"

namespace {
constexpr const char* kGridProperty = "stdGuiGrid";
// The last argument of Act: kEdit for controls that hold a value or a choice, kCommand for push
// buttons and the dialog's own buttons.
constexpr bool kEdit = true, kCommand = false;

QString Q(const ORKUnicodeString& text) { return QString::fromStdString(text.ConvertToUTF8()); }

QGroupBox* MakeFrame(QWidget* parent) {
  auto* box = new QGroupBox(parent);
  auto* grid = new QGridLayout(box);
  // Stored as a QObject pointer because Grid asks the property for exactly that type and then
  // casts it back.
  box->setProperty(kGridProperty, QVariant::fromValue(static_cast<QObject*>(grid)));
  return box;
}

// The box keeps references to the dialog and the view, so both must outlive it.
QWidget* MakeDialogBox(ORKDlgDialog& dialog, QWidget* parent, StdGuiActionSink& view) {
  auto* box = new StdGuiDialogBox(parent, [&dialog, &view](StdGuiDialogBox::Press press) {
    // Only OK asks for confirmation, and a refusal drops the press before the toolkit hears of it;
    // Cancel and closing go straight through.
    if (press == StdGuiDialogBox::Press::OK && !view.ConfirmOK(dialog)) return;
    view.Act(
        &dialog, view.WidgetOf(&dialog),
        [&dialog, press] {
          switch (press) {
            case StdGuiDialogBox::Press::OK:
              return ORKUserActions::PressOK(&dialog);
            case StdGuiDialogBox::Press::Cancel:
              return ORKUserActions::PressCancel(&dialog);
            default:
              return ORKUserActions::Close(&dialog);
          }
        },
        kCommand);
  });
  box->setProperty(kGridProperty, QVariant::fromValue(static_cast<QObject*>(box->Grid())));
  return box;
}
}  // namespace

// The first cast that matches decides, so a class derived from another one tested here must come
// before its base. Each connection uses the new widget as its context and ends with it, while the
// toolkit object and the view are held by pointer and reference and must live as long.
QWidget* StdGuiWidgetMap::Make(ORKDialog& object, QWidget* parent, StdGuiActionSink& view) {
  QWidget* made = nullptr;
  // No widget is made for this class, so callers must be ready for null.
  if (dynamic_cast<ORKDlgNotify*>(&object)) return nullptr;
  if (auto* dialog = dynamic_cast<ORKDlgDialog*>(&object)) {
    made = MakeDialogBox(*dialog, parent, view);
  } else if (auto* spinner = dynamic_cast<ORKDlgSpinner*>(&object)) {
    auto* box = new StdGuiSpinBox(parent);
    // This signal also fires when the program sets the value, so Update has to block it, or
    // showing a value would send it back as an edit.
    QObject::connect(box, &QDoubleSpinBox::valueChanged, box, [&view, spinner, box](double shown) {
      view.Act(
          spinner, box,
          [spinner, box, shown] {
            // A number typed with a unit of its own goes to the toolkit as typed.
            double typed = 0;
            std::string unit;
            // When TypedFor answers true it has filled in the number and its unit, and both are
            // sent; otherwise the shown value goes without a unit.
            return box->TypedFor(shown, typed, unit) ? ORKUserActions::Set(spinner, typed, unit)
                                                     : ORKUserActions::Set(spinner, shown);
          },
          kEdit);
    });
    made = box;
  } else if (auto* editor = dynamic_cast<ORKDlgEditor*>(&object)) {
    auto* line = new QLineEdit(parent);
    // textEdited fires for typing but not for setText.
    QObject::connect(
        line, &QLineEdit::textEdited, line, [&view, editor, line](const QString& text) {
          // Copied into the closure, because the signal's text is only a reference that need not
          // outlast this handler.
          const ORKUnicodeString typed(text.toStdString());
          view.Act(
              editor, line, [editor, typed] { return ORKUserActions::Type(editor, typed); }, kEdit);
        });
    made = line;
  } else if (auto* combo = dynamic_cast<ORKDlgCombo*>(&object)) {
    auto* box = new QComboBox(parent);
    // activated reports a choice made by the user, even of the line already shown, and stays
    // silent when the index is set by code.
    QObject::connect(box, &QComboBox::activated, box, [&view, combo, box](int line) {
      view.Act(
          combo, box, [combo, line] { return ORKUserActions::Choose(combo, line); }, kEdit);
    });
    made = box;
  } else if (auto* radio = dynamic_cast<ORKDlgRadioButton*>(&object)) {
    auto* button = new QRadioButton(parent);
    button->setAutoExclusive(false);  // the toolkit unchecks the others
    // clicked, unlike toggled, is not sent by the setChecked in Update.
    QObject::connect(button, &QRadioButton::clicked, button, [&view, radio, button] {
      view.Act(
          radio, button, [radio] { return ORKUserActions::Click(radio); }, kEdit);
    });
    made = button;
  } else if (auto* push = dynamic_cast<ORKDlgPushButton*>(&object)) {
    auto* button = new QPushButton(parent);
    QObject::connect(button, &QPushButton::clicked, button, [&view, push, button] {
      view.Act(
          push, button, [push] { return ORKUserActions::Click(push); }, kCommand);
    });
    made = button;
  } else if (auto* list = dynamic_cast<ORKDlgSelectorList*>(&object)) {
    auto* widget = new QListWidget(parent);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(
        widget, &QListWidget::currentRowChanged, widget, [&view, list, widget](int line) {
          // The row is -1 when the list has no current line, which is not a pick.
          if (line < 0) return;
          view.Act(
              list, widget, [list, line] { return ORKUserActions::Pick(list, line); }, kEdit);
        });
    made = widget;
  } else if (dynamic_cast<ORKDlgLabel*>(&object)) {
    made = new StdGuiPictureLabel(parent);
  } else {
    // Frames, and any other container of the toolkit.
    made = MakeFrame(parent);
  }
  made->setObjectName(QString::fromStdString(object.GetName().Str()));
  made->setProperty("toolkitClass", QString(object.IsA()));
  return made;
}

// Null for a null widget and for one without the property, such as a line edit: the empty property
// yields a null pointer and the cast passes it on.
QGridLayout* StdGuiWidgetMap::Grid(QWidget* widget) {
  if (!widget) return nullptr;
  return qobject_cast<QGridLayout*>(widget->property(kGridProperty).value<QObject*>());
}

Qt::Alignment StdGuiWidgetMap::Alignment(int j) {
  // Stuck to both sides (or to neither) fills the cell that way; one side aligns to it.
  Qt::Alignment a;
  // Left and right together set no horizontal flag, and Qt then lets the widget fill the cell's
  // width; left alone gives AlignLeft at the widget's own width. The centre bit counts only when
  // neither side is stuck. Height is worked out the same way, separately.
  const bool left = j & StickLeft, right = j & StickRight, top = j & StickTop,
             bottom = j & StickBottom;
  if (left != right)
    a |= left ? Qt::AlignLeft : Qt::AlignRight;
  else if (!left && (j & CentreHorizontally))
    a |= Qt::AlignHCenter;
  if (top != bottom)
    a |= top ? Qt::AlignTop : Qt::AlignBottom;
  else if (!top && (j & CentreVertically))
    a |= Qt::AlignVCenter;
  return a;
}

void StdGuiWidgetMap::Place(const ORKDialog& child, QWidget* widget, QGridLayout& grid) {
  if (child.HasGridConstraints()) {
    const ORKGridConstraints c = child.GetGridConstraints();
    // A span of 0 becomes 1. So does -1, which Qt would otherwise take as reaching to the grid's
    // edge.
    grid.addWidget(widget, c.Row, c.Column, std::max(1, c.RowSpan), std::max(1, c.ColumnSpan),
                   Alignment(c.Justification));
  } else {
    // Without constraints the widget goes into a new row below the others, across all the columns
    // there are at that moment, so the order in which children are placed matters.
    grid.addWidget(widget, grid.rowCount(), 0, 1, std::max(1, grid.columnCount()));
  }
}

void StdGuiWidgetMap::ConfigureGrid(const ORKDialog& container, QGridLayout& grid) {
  const auto* frame = dynamic_cast<const ORKDlgFrame*>(&container);
  if (!frame) return;
  // Resizable rows and columns share spare room equally; the others keep a stretch of 0 and give
  // way to them.
  for (int row : frame->ResizableRows()) grid.setRowStretch(row, 1);
  for (int column : frame->ResizableColumns()) grid.setColumnStretch(column, 1);
}

namespace {
// A combo's lines, rebuilt only when they changed, and its selection.
void ShowCombo(const ORKDlgCombo& combo, QComboBox& box) {
  QStringList lines;
  for (int i = 0; i < combo.GetLineCount(); ++i) lines << Q(combo.GetLine(i));
  QStringList shown;
  for (int i = 0; i < box.count(); ++i) shown << box.itemText(i);
  if (shown != lines) {
    box.clear();
    box.addItems(lines);
  }
  // Set even when the lines are unchanged, so a choice the toolkit did not take is put back to the
  // one it holds.
  box.setCurrentIndex(combo.GetSelect());
}

// A label's text, or the drawing its icon names, scaled to its pane.
void ShowLabel(const ORKDialog& object, QLabel& label, const QString& title, StdGuiIcons& icons) {
  const QString icon = QString::fromStdString(object.GetIconName(1).Str());
  label.setProperty("iconName", icon);
  // A label without an icon ends here, before the tooltip is touched.
  if (icon.isEmpty()) {
    label.setText(title);
    return;
  }
  const QPixmap pixmap = icons.Pixmap(icon);
  // A missing drawing is shown as text with its name, so the gap can be seen and traced.
  if (pixmap.isNull())
    label.setText(QString("(no drawing %1)").arg(icon));
  else if (auto* picture = dynamic_cast<StdGuiPictureLabel*>(&label))
    picture->SetPicture(pixmap);
  else
    label.setPixmap(pixmap);
  // The icon's name stands in for a missing title, and Update reads it back from the tooltip as
  // the accessible name.
  label.setToolTip(title.isEmpty() ? icon : title);
}
}  // namespace

namespace {
// The text of the label a control stands beside: the nearest label before it in its frame
// (the surface panels and the add / remove dialog title only their labels).
QString LabelBefore(const ORKDialog& object) {
  // Each text label met on the way replaces the one before, and the walk stops at the object
  // itself, so the last one ahead of it wins; labels with an icon are passed over. For the
  // children "Width:", a field, "Depth:" and a second field, the second field gets "Depth".
  const ORKDialog* father = object.GetFather();
  if (!father) return {};
  QString text;
  for (const ORKDialog* sibling : father->GetChildren()) {
    if (sibling == &object) break;
    if (dynamic_cast<const ORKDlgLabel*>(sibling) && sibling->GetIconName(1).IsNull())
      text = Q(sibling->GetTitle());
  }
  return text.trimmed().remove(QRegularExpression(":$"));
}
}  // namespace

void StdGuiWidgetMap::Update(ORKDialog& object, QWidget& widget, StdGuiIcons& icons) {
  // Holds until the function returns, so that setting values, lines and selections below does not
  // come back through Make's handlers as user actions.
  const QSignalBlocker block(&widget);
  const QString title = Q(object.GetTitle());
  if (auto* dialog = dynamic_cast<ORKDlgDialog*>(&object)) {
    auto& box = static_cast<StdGuiDialogBox&>(widget);
    box.setWindowTitle(title);
    box.setAccessibleName(title);
    // The OK button has a sensitivity of its own, apart from that of the whole box set next.
    box.SetOKEnabled(dialog->GetOKSensitivity() == ORKDlgSensitive);
    box.setEnabled(object.IsEffectivelySensitive());
    return;  // shown and hidden by the view
  }
  if (auto* spinner = dynamic_cast<ORKDlgSpinner*>(&object)) {
    static_cast<StdGuiSpinBox&>(widget).Show(*spinner);
    widget.setAccessibleName(title);
    // Puts the title before the tooltip found after Show: "Depth" and "5 mm" make "Depth: 5 mm".
    // Show must write the tooltip anew each time, or titles would pile up with every update.
    widget.setToolTip(title + (title.isEmpty() ? "" : ": ") + widget.toolTip());
  } else if (auto* editor = dynamic_cast<ORKDlgEditor*>(&object)) {
    auto& line = static_cast<QLineEdit&>(widget);
    const QString text = Q(editor->GetText());
    // setText moves the cursor to the end and clears the undo history, so it is skipped while the
    // text already agrees, as it does in the middle of typing.
    if (line.text() != text) line.setText(text);
    line.setToolTip(title);
    line.setAccessibleName(title);
  } else if (auto* combo = dynamic_cast<ORKDlgCombo*>(&object)) {
    auto& box = static_cast<QComboBox&>(widget);
    ShowCombo(*combo, box);
    box.setToolTip(title);
    box.setAccessibleName(title);
  } else if (auto* radio = dynamic_cast<ORKDlgRadioButton*>(&object)) {
    auto& button = static_cast<QRadioButton&>(widget);
    button.setText(title);
    button.setChecked(radio->GetState() == ORKDlgRadioChecked);
  } else if (dynamic_cast<ORKDlgPushButton*>(&object)) {
    static_cast<QPushButton&>(widget).setText(title);
  } else if (auto* list = dynamic_cast<ORKDlgSelectorList*>(&object)) {
    auto& view = static_cast<QListWidget&>(widget);
    QStringList lines;
    for (int i = 0; i < list->GetLineCount(); ++i) lines << Q(list->GetLine(i));
    QStringList shown;
    for (int i = 0; i < view.count(); ++i) shown << view.item(i)->text();
    if (shown != lines) {
      view.clear();
      view.addItems(lines);
    }
    int selected = -1;
    // Asks for one selected line at most; any answer but 1 clears the current row.
    view.setCurrentRow(list->GetSelect(&selected, 1) == 1 ? selected : -1);
    view.setToolTip(title);
  } else if (dynamic_cast<ORKDlgLabel*>(&object)) {
    ShowLabel(object, static_cast<QLabel&>(widget), title, icons);
  } else if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
    box->setTitle(title);
  }
  // What a screen reader says of the control: its title (a picture without one: its icon's
  // name) and its tooltip, which for a number field holds the value, unit and range.
  const bool label = dynamic_cast<ORKDlgLabel*>(&object) != nullptr;
  // Runs for every class but dialogs and replaces the names set above. An untitled control that is
  // not a label takes the text of the label before it.
  widget.setAccessibleName(!title.isEmpty() ? title
                           : label          ? widget.toolTip()
                                            : LabelBefore(object));
  // Left empty when it would only repeat the name, as for an editor whose tooltip is its title.
  widget.setAccessibleDescription(widget.toolTip() == widget.accessibleName() ? QString()
                                                                              : widget.toolTip());
  widget.setEnabled(object.IsEffectivelySensitive());
  widget.setVisible(object.GetVisibility() == ORKDlgShow);
}
