#include "StdGuiPalette.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace {
double Luminance(const QColor& c) {
  auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The colour a fraction t of the way from a to b.
QColor Between(const QColor& a, const QColor& b, double t) {
  auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// The first colour on the way from start to end that reads at least at the contrast on every
// background; end itself when none before it does.
QColor FirstReadable(const QColor& start, const QColor& end,
                     std::initializer_list<QColor> backgrounds, double least) {
  for (int step = 0; step <= 50; ++step) {
    const QColor c = Between(start, end, step / 50.0);
    bool reads = true;
    for (const QColor& back : backgrounds)
      reads = reads && StdGuiPalette::Contrast(c, back) >= least;
    if (reads) return c;
  }
  return end;
}
}  // namespace

double StdGuiPalette::Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette StdGuiPalette::Readable(QPalette palette) {
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    const QColor text = palette.color(group, QPalette::HighlightedText);
    const QColor highlight = palette.color(group, QPalette::Highlight);
    if (Contrast(text, highlight) >= kText) continue;
    // Away from the text: a light text gets a darker highlight, a dark text a lighter one.
    const QColor away = Luminance(text) > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
    palette.setColor(group, QPalette::Highlight,
                     FirstReadable(highlight, away, {text}, kText + 0.05));
  }
  return palette;
}

void StdGuiPalette::MakeReadable() {
  const QPalette now = QApplication::palette();
  const QPalette readable = Readable(now);
  if (readable != now) QApplication::setPalette(readable);
}

QColor StdGuiPalette::Subdued(const QPalette& palette) {
  // Asked for each cell painted: worked out again only when the palette changed.
  static qint64 key = -1;
  static QColor grey;
  if (palette.cacheKey() == key) return grey;
  key = palette.cacheKey();
  return grey = FirstReadable(
             palette.color(QPalette::Disabled, QPalette::Text),
             palette.color(QPalette::Active, QPalette::Text),
             {palette.color(QPalette::Base), palette.color(QPalette::AlternateBase)}, kText + 0.05);
}

QColor StdGuiPalette::StandsOut(const QPalette& palette, const QColor& against) {
  QColor best = palette.color(QPalette::Text);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::HighlightedText})
    if (Contrast(palette.color(role), against) > Contrast(best, against))
      best = palette.color(role);
  return best;
}
