// The window's colours against WCAG AA as they are shown offscreen: text at 4.5:1 on what it is
// painted on, marks, lines and the focus at 3:1. The colours are read from the running widgets
// (palettes after their style sheets are applied, the model's colour roles, the drawing's SVG and
// the pixels of a focused control), so a colour changed in the code is checked as it is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <sstream>

#include "GuiTestSupport.h"
#include "StdGuiImportDialog.h"
#include "StdGuiPalette.h"
#include "StdGuiRowDrawing.h"
#include "StdGuiSpinBox.h"
#include "StdGuiTableModel.h"
#include "StdGuiTableView.h"
#include "StdOpenStandard.h"
#include "StdSectionTable.h"
#include "WindowFixture.h"

namespace {
constexpr double kText = 4.5;  // text and images of text
constexpr double kMark = 3.0;  // the parts of a control or a drawing a person must see

// Relative luminance of an sRGB colour.
double Luminance(const QColor& c) {
  auto channel = [](int value) {
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour with alpha as it shows over its background.
QColor Over(const QColor& front, const QColor& back) {
  const double a = front.alphaF();
  auto mix = [a](int f, int b) { return static_cast<int>(std::lround(f * a + b * (1 - a))); };
  return QColor(mix(front.red(), back.red()), mix(front.green(), back.green()),
                mix(front.blue(), back.blue()));
}

struct Pair {
  std::string What;
  QColor Front, Back;
  double Least;
};

void ExpectAll(const std::vector<Pair>& pairs) {
  for (const Pair& p : pairs) {
    const QColor front = Over(p.Front, p.Back);
    EXPECT_GE(Contrast(front, p.Back), p.Least)
        << p.What << ": " << front.name().toStdString() << " on " << p.Back.name().toStdString()
        << " is " << Contrast(front, p.Back) << ":1";
  }
}

QColor Role(const QModelIndex& index, int role) { return index.data(role).value<QBrush>().color(); }

// Every colour="#rrggbb" of the attribute on the elements the pattern finds.
QStringList ColoursOf(const QString& svg, const QString& element, const char* attribute) {
  QStringList found;
  const QRegularExpression tag("<" + element + R"(\b[^>]*\b)" + attribute +
                               R"re(="(#[0-9a-fA-F]{6})")re");
  for (auto it = tag.globalMatch(svg); it.hasNext();) found << it.next().captured(1);
  found.removeDuplicates();
  return found;
}

// The focus indicator of a control, or of a part of it (the table's current cell): along each
// edge of the part, within 3 px inside it, 80% of the positions at least hold pixels that the
// focus changed and that stand out at 3:1 from the colour outside and from the one inside (one
// pixel for both, or a line for each).
void ExpectFocusSeen(QWidget& control, QWidget& window, QColor outside, QColor inside,
                     QRect part = QRect()) {
  SCOPED_TRACE(control.objectName().toStdString());
  window.setFocusPolicy(Qt::StrongFocus);  // holds the focus while the control is without it
  window.setFocus();
  GuiTest::Settle();
  ASSERT_FALSE(control.hasFocus());
  const QImage before = control.grab().toImage();
  // As Tab does: the style shows a button's focus only after the keyboard moved it.
  control.window()->setAttribute(Qt::WA_KeyboardFocusChange);
  control.setFocus(Qt::TabFocusReason);
  GuiTest::Settle();
  ASSERT_TRUE(control.hasFocus());
  const QImage after = control.grab().toImage();
  ASSERT_EQ(before.size(), after.size());
  if (part.isNull()) part = after.rect();
  // Whether the pixel is part of the indicator and stands out from the colour.
  auto marks = [&](int x, int y, const QColor& beside) {
    const QColor now = after.pixelColor(x, y);
    return Contrast(before.pixelColor(x, y), now) > 1.2 && Contrast(now, beside) >= kMark;
  };
  const struct {
    const char* edge;
    bool horizontal;
    int at, inward;
  } edges[] = {{"top", true, part.top(), 1},
               {"bottom", true, part.bottom(), -1},
               {"left", false, part.left(), 1},
               {"right", false, part.right(), -1}};
  for (const auto& e : edges) {
    const int from = e.horizontal ? part.left() : part.top();
    const int to = e.horizontal ? part.right() : part.bottom();
    int seen = 0;
    for (int along = from; along <= to; ++along) {
      bool fromOutside = false, fromInside = false;
      for (int depth = 0; depth < 3; ++depth) {
        const int across = e.at + depth * e.inward;
        const int x = e.horizontal ? along : across, y = e.horizontal ? across : along;
        fromOutside = fromOutside || marks(x, y, outside);
        fromInside = fromInside || marks(x, y, inside);
      }
      seen += fromOutside && fromInside ? 1 : 0;
    }
    EXPECT_GE(seen, 0.8 * (to - from + 1))
        << e.edge << " edge: " << seen << " of " << to - from + 1 << " positions show the focus";
  }
}
}  // namespace

TEST(StdGuiAccessibleContrast, TextMarksAndSelectionOfTheWindowMeetAA) {
  GuiTest::MessageBoxes boxes({QMessageBox::Ok});
  WindowFixture f("metric.json");
  f.Select("TorvexMetric/CounterBoredHoleValues");
  StdGuiTableView* table = f.Window().Table();
  ASSERT_TRUE(table);
  QTableView& view = *table->View();
  const QPalette& p = view.palette();
  std::vector<Pair> pairs = {
      {"cell text", p.color(QPalette::Text), p.color(QPalette::Base), kText},
      {"cell text, other rows", p.color(QPalette::Text), p.color(QPalette::AlternateBase), kText},
      {"selected cell", p.color(QPalette::Active, QPalette::HighlightedText),
       p.color(QPalette::Active, QPalette::Highlight), kText},
      {"selected cell, window in the back", p.color(QPalette::Inactive, QPalette::HighlightedText),
       p.color(QPalette::Inactive, QPalette::Highlight), kText},
  };

  // A refused edit: the cell's red behind its text.
  const int row = 1;
  int diameter = -1;
  for (int c = 0; c < view.model()->columnCount(); ++c)
    if (table->Table().Columns()[static_cast<std::size_t>(c)].Name == "Diameter") diameter = c;
  ASSERT_GE(diameter, 0);
  table->Model().setData(table->Model().index(row, diameter), "wide", Qt::EditRole);
  const QModelIndex refused = table->Model().index(row, diameter);
  ASSERT_TRUE(refused.data(Qt::BackgroundRole).isValid()) << "the refused cell is marked";
  pairs.push_back(
      {"refused cell", p.color(QPalette::Text), Role(refused, Qt::BackgroundRole), kText});

  // A field that refused what was typed, and the drawing's warning of a value that cannot be.
  f.Select("TorvexMetric/CounterBoredHoleValues#5");
  StdGuiSpinBox& field = f.Control<StdGuiSpinBox>("CBDiamSpinner");
  GuiTest::TypeInto(field, "wide");
  ASSERT_FALSE(field.Refusal().isEmpty());
  field.ensurePolished();
  pairs.push_back({"refused field", field.palette().color(QPalette::Text),
                   field.palette().color(QPalette::Base), kText});
  GuiTest::TypeInto(field, "5");
  StdGuiRowDrawing& drawing = *f.Window().RowDrawing();
  QLabel* warnings = drawing.findChild<QLabel*>("RowDrawingWarnings");
  ASSERT_TRUE(warnings && warnings->isVisible());
  warnings->ensurePolished();
  pairs.push_back({"drawing's warnings", warnings->palette().color(QPalette::WindowText),
                   drawing.palette().color(QPalette::Window), kText});

  // The drawing itself, on the white it is painted on: every text, line and arrow, the mark of
  // the impossible value among them.
  const QString svg = QString::fromStdString(drawing.Svg());
  const QStringList marks = ColoursOf(svg, "g", "class=\"impossible\" stroke");
  ASSERT_FALSE(marks.isEmpty()) << "the drawing marks the impossible value";
  const QColor paper = Qt::white;
  ASSERT_FALSE(ColoursOf(svg, "text", "fill").isEmpty());
  ASSERT_FALSE(ColoursOf(svg, "[a-z]+", "stroke").isEmpty());
  for (const QString& c : ColoursOf(svg, "text", "fill"))
    pairs.push_back({"drawing's text", QColor(c), paper, kText});
  for (const QString& c : ColoursOf(svg, "[a-z]+", "stroke") + marks)
    pairs.push_back({"drawing's line", QColor(c), paper, kMark});
  for (const QString& c : ColoursOf(svg, "(path|polygon)", "fill"))
    pairs.push_back({"drawing's arrow", QColor(c), paper, kMark});

  // The import dialog's reason it cannot import.
  StdGuiImportDialog import(f.Window().Standard(), "CounterBoredHoleValues", "tool.csv",
                            "Size,Hole diameter [in]\nM3,1/8\n", &f.Window());
  QLabel* summary = nullptr;
  for (QLabel* label : import.findChildren<QLabel*>())
    if (label->text() == import.Summary()) summary = label;
  ASSERT_TRUE(summary);
  summary->ensurePolished();
  pairs.push_back({"import's reason", summary->palette().color(QPalette::WindowText),
                   import.palette().color(QPalette::Window), kText});
  ExpectAll(pairs);
}

// Cells no edit reaches still hold values a person reads: a read-only standard's whole table, and
// its panel, are text at AA, not a disabled control's grey.
TEST(StdGuiAccessibleContrast, CellsThatTakeNoEditAreReadableText) {
  WindowFixture f("readonly.json");
  f.Select("TorvexReleased/CounterBoredHoleValues");
  StdGuiTableView* table = f.Window().Table();
  ASSERT_TRUE(table);
  const QPalette& p = table->View()->palette();
  const QModelIndex cell = table->Model().index(1, 1);
  ASSERT_FALSE(table->Table().Editable(1, 1));
  std::vector<Pair> pairs;
  const QColor grey = cell.data(Qt::ForegroundRole).isValid() ? Role(cell, Qt::ForegroundRole)
                                                              : p.color(QPalette::Text);
  pairs.push_back({"cell that takes no edit", grey, p.color(QPalette::Base), kText});
  pairs.push_back(
      {"cell that takes no edit, other rows", grey, p.color(QPalette::AlternateBase), kText});
  ExpectAll(pairs);
  pairs.clear();
  f.Select("TorvexReleased/CounterBoredHoleValues#2");
  StdGuiSpinBox& field = f.Control<StdGuiSpinBox>("CBDiamSpinner");
  ASSERT_FALSE(field.isEnabled());
  pairs.push_back({"read-only field", field.palette().color(QPalette::Disabled, QPalette::Text),
                   field.palette().color(QPalette::Disabled, QPalette::Base), kText});
  ExpectAll(pairs);
}

// The focus is seen on a field, a button and the table's current cell.
TEST(StdGuiAccessibleContrast, TheFocusOfFieldsButtonsAndTheTableIsSeenAtAA) {
  WindowFixture f("metric.json");
  QWidget& w = f.Window();
  w.activateWindow();
  f.Select("TorvexMetric/CounterBoredHoleValues");
  StdGuiTableView* table = f.Window().Table();
  ASSERT_TRUE(table);
  QTableView& view = *table->View();
  const QModelIndex current = view.model()->index(1, 1);
  view.setCurrentIndex(current);
  const QPalette& p = view.palette();
  const QRect cell = view.visualRect(current).translated(view.viewport()->pos());
  ExpectFocusSeen(view, w, p.color(QPalette::Base), p.color(QPalette::Highlight), cell);
  QPushButton& add = f.Control<QPushButton>("CreateButton");
  ExpectFocusSeen(add, w, add.palette().color(QPalette::Window),
                  add.palette().color(QPalette::Button));
  f.Select("TorvexMetric/CounterBoredHoleValues#5");
  for (const char* name : {"CBDiamSpinner", "DescEditor"}) {
    QWidget& field = f.Control<QWidget>(name);
    ExpectFocusSeen(field, w, field.palette().color(QPalette::Window),
                    field.palette().color(QPalette::Base));
  }
  f.Select("TorvexMetric/Shell");
  QWidget& combo = f.Control<QWidget>("SideCombo");
  ExpectFocusSeen(combo, w, combo.palette().color(QPalette::Window),
                  combo.palette().color(QPalette::Button));
  // A radio button shows its focus around its text, where the style puts it.
  f.Select("TorvexMetric/TaperedHoleValues#3");
  auto& radio = f.Control<QRadioButton>("Top_Radio_Button");
  QStyleOptionButton option;
  option.initFrom(&radio);
  option.text = radio.text();
  const QRect around =
      radio.style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, &radio);
  ExpectFocusSeen(radio, w, radio.palette().color(QPalette::Window),
                  radio.palette().color(QPalette::Window), around);
}

// Under another theme the same holds: a dark one, one whose highlighted text is dark, and one
// that already passes, which is kept as it is.
TEST(StdGuiAccessibleContrast, OtherThemesAreMadeReadableAndGoodOnesKept) {
  struct Theme {
    const char* name;
    QColor text, base, alternate, disabled, highlight, highlighted;
    bool kept;
  };
  const Theme themes[] = {
      {"dark", Qt::white, QColor("#1e1e1e"), QColor("#262626"), QColor("#4a4a4a"),
       QColor("#3d7fd6"), Qt::white, false},
      {"dark highlighted text", Qt::black, Qt::white, QColor("#f5f5f5"), QColor("#c8c8c8"),
       QColor("#6a5acd"), Qt::black, false},
      {"already readable", Qt::black, Qt::white, QColor("#f7f7f7"), QColor("#6e6e6e"),
       QColor("#1c5a96"), Qt::white, true},
  };
  for (const Theme& t : themes) {
    SCOPED_TRACE(t.name);
    QPalette palette;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(g, QPalette::Text, g == QPalette::Disabled ? t.disabled : t.text);
      palette.setColor(g, QPalette::Base, t.base);
      palette.setColor(g, QPalette::AlternateBase, t.alternate);
      palette.setColor(g, QPalette::Window, t.base);
      palette.setColor(g, QPalette::Highlight, t.highlight);
      palette.setColor(g, QPalette::HighlightedText, t.highlighted);
    }
    const QPalette readable = StdGuiPalette::Readable(palette);
    EXPECT_EQ(readable == palette, t.kept);
    const QColor grey = StdGuiPalette::Subdued(readable);
    ExpectAll(
        {{"selected cell", t.highlighted, readable.color(QPalette::Highlight), kText},
         {"value that takes no edit", grey, t.base, kText},
         {"value that takes no edit, other rows", grey, t.alternate, kText},
         {"focus frame on the highlight",
          StdGuiPalette::StandsOut(readable, readable.color(QPalette::Highlight)),
          readable.color(QPalette::Highlight), kMark},
         {"focus frame on the base", StdGuiPalette::StandsOut(readable, t.base), t.base, kMark}});
    // Still greyer than the values that take an edit, when the theme leaves room for it.
    EXPECT_LT(Contrast(grey, t.base), Contrast(t.text, t.base));
  }
}
