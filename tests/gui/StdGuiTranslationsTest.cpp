// The window's own words in German: every tr() text of the window's sources has a finished
// translation in the tree's .ts file, and the window built after the translation is installed
// speaks it (menus, buttons, the tree's name), with Qt's own words from the system's Qt.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <set>

#include "GuiTestSupport.h"
#include "ORKLanguage.h"
#include "StdGuiStandardTree.h"
#include "StdGuiTranslations.h"
#include "WindowFixture.h"

namespace {
QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The ampersand is replaced last. Done first, an escaped "&amp;lt;" would turn into "&lt;" and
// then wrongly into "<", where the text really holds "&lt;".
QString Unescaped(QString text) {
  return text.replace("&lt;", "<")
      .replace("&gt;", ">")
      .replace("&apos;", "'")
      .replace("&quot;", "\"")
      .replace("&amp;", "&");
}

QStringList MenuTitles(const StdGuiMainWindow& window) {
  QStringList titles;
  for (const QAction* menu : window.menuBar()->actions()) titles << menu->text();
  return titles;
}
}  // namespace

TEST(StdGuiTranslations, EveryTextOfTheWindowsSourcesIsTranslated) {
  const QString ts = Read(QString(ORK_SOURCE_DIR) + "/gui/translations/stdedit-gui_de.ts");
  ASSERT_FALSE(ts.isEmpty());
  EXPECT_FALSE(ts.contains("type=\"unfinished\"")) << "a translation is not finished";
  // A set is enough, since a text used in several contexts needs to be found only once.
  std::set<QString> translated;
  const QRegularExpression source("<source>(.*?)</source>",
                                  QRegularExpression::DotMatchesEverythingOption);
  for (auto it = source.globalMatch(ts); it.hasNext();)
    translated.insert(Unescaped(it.next().captured(1)));
  // Matches tr( with one string literal closed directly by the parenthesis. The \\. branch steps
  // over an escaped quote, so it does not end the literal early.
  const QRegularExpression call(R"re(\btr\("((?:[^"\\]|\\.)*)"\))re");
  int calls = 0;
  for (const QString& name : QDir(QString(ORK_SOURCE_DIR) + "/gui").entryList({"*.cpp"})) {
    const QString text = Read(QString(ORK_SOURCE_DIR) + "/gui/" + name);
    for (auto it = call.globalMatch(text); it.hasNext(); ++calls) {
      QString literal = it.next().captured(1);
      // The source's escapes as lupdate reads them.
      const QRegularExpression unicode(R"(\\u([0-9a-fA-F]{4}))");
      for (auto u = unicode.match(literal); u.hasMatch(); u = unicode.match(literal))
        literal.replace(u.capturedStart(), u.capturedLength(),
                        QChar(static_cast<char16_t>(u.captured(1).toUShort(nullptr, 16))));
      literal.replace("\\n", "\n").replace("\\\"", "\"");
      EXPECT_TRUE(translated.count(literal))
          << name.toStdString() << ": \"" << literal.toStdString()
          << "\" is not in stdedit-gui_de.ts (lupdate)";
    }
  }
  // Guards against passing on nothing: with a wrong source directory or a pattern that no longer
  // fits, the loop above would check no text at all.
  EXPECT_GT(calls, 50);
}

TEST(StdGuiTranslations, TheWindowSpeaksTheLanguageInstalledBeforeItIsBuilt) {
  const struct {
    const char* language;
    QStringList menus;
    const char* apply;
    const char* tree;
  } cases[] = {
      {"de", {"&Datei", "&Bearbeiten"}, "Übernehmen", "Norm"},
      {"", {"&File", "&Edit"}, "Apply", "Standard"},
  };
  // The order matters: the empty language comes after German, so the second round also shows that
  // the German texts are taken out again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // Install has to run before the fixture builds its window. It reports true for "de" and false
    // for the empty language.
    EXPECT_EQ(StdGuiTranslations::Install(c.language), *c.language != 0);
    WindowFixture f("metric.json");
    EXPECT_EQ(MenuTitles(f.Window()).mid(0, 2), c.menus);
    EXPECT_EQ(f.Button("ApplyButton").text(), c.apply);
    EXPECT_EQ(f.Window().Tree()->accessibleName(), c.tree);
  }
  EXPECT_FALSE(StdGuiTranslations::Install("xx"));  // no such translation: English
  // Back to English, so that tests run later in the same process do not meet a translated window.
  StdGuiTranslations::Install("");
}
