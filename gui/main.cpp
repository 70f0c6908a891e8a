// stdedit-gui: the window of the standards editor (`stdedit gui [FILE]` starts it).
//   stdedit-gui [--plugin MODULE] [FILE]
// Without FILE it opens the bundled metric standard.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QSet>
#include <QTabWidget>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

#include "ORKLanguage.h"
#include "ORKMsgCatalog.h"
#include "ORKResourcePath.h"
#include "ORKTolerance.h"
#include "StdEditError.h"
#include "StdGuiTranslations.h"
#include "StdGuiWorkspace.h"
#include "StdMessageCatalog.h"
#include "StdMessages.h"
#include "StdModuleLoader.h"
#include "StdOpenStandard.h"

namespace {
// A variable that is set but empty counts as not set.
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Qt aborts without a display; a person gets one line instead.
bool HasDisplay() {
  // A chosen Qt platform is enough by itself, since one such as offscreen needs no screen.
  return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

// The help is made before the options are parsed, in the language it is shown in.
void ChooseLanguage(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc) ORKLanguage::Choose(argv[++i]);
    if (std::strncmp(argv[i], "--language=", 11) == 0) ORKLanguage::Choose(argv[i] + 11);
  }
}

// Searches the raw arguments because the parser runs only after the QApplication exists, and
// creating that is what needs a display.
bool AsksForHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    for (const char* help : {"-h", "--help", "--help-all", "-?"})
      if (std::strcmp(argv[i], help) == 0) return true;
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  // Past a file size limit a write then fails and the save says "File too large".
  std::signal(SIGXFSZ, SIG_IGN);
  StdMessageCatalog::Install();
  ChooseLanguage(argc, argv);
  if (!HasDisplay()) {
    if (!AsksForHelp(argc, argv)) {
      std::cerr << "stdedit gui: "
                << StdMessages::Text("gui.noDisplay",
                                     "no display (DISPLAY and WAYLAND_DISPLAY are not set); "
                                     "QT_QPA_PLATFORM=offscreen runs the window without one")
                << '\n';
      return 2;
    }
    // The help needs an application, not a screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("stdedit");
  // Before the parser is made: Qt's own lines of the help are translated as they are added.
  StdGuiTranslations::Install(QString::fromStdString(ORKLanguage::Current()));
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromStdString(StdMessages::Text(
      "gui.summary", "The window of stdedit: edits hole, shell and thickness standards.")));
  parser.addHelpOption();
  const QCommandLineOption plugin(
      "plugin",
      QString::fromStdString(StdMessages::Text(
          "opt.plugin",
          "the module to load (default: libTorvexUI.so beside the program, else in ../lib)")),
      "MODULE");
  parser.addOption(plugin);
  const QCommandLineOption resolution(
      "resolution",
      QString::fromStdString(StdMessages::Text(
          "opt.resolution", "the model resolution commits round to, in the standard's unit")),
      "S");
  const QCommandLineOption upperLimit(
      "upper-limit",
      QString::fromStdString(StdMessages::Text(
          "opt.upperLimit", "the largest model value a spinner takes (metres or radians)")),
      "L");
  const QCommandLineOption language(
      "language",
      QString::fromStdString(StdMessages::Text(
          "gui.optLanguage",
          "the language of the texts: de, or C for English (default: ORK_LANGUAGE, else the "
          "locale's)")),
      "LANG");
  parser.addOption(resolution);
  parser.addOption(upperLimit);
  parser.addOption(language);
  parser.addPositionalArgument(
      "FILE",
      QString::fromStdString(StdMessages::Text(
          "arg.guiFiles",
          "the standards files, one tab each (default: the bundled metric standard)")),
      "[FILE...]");
  parser.process(app);
  const QStringList files = parser.positionalArguments();
  for (const auto& [option, set] : {std::pair{&resolution, &ORKTolerance::SetDefaultResolution},
                                    std::pair{&upperLimit, &ORKTolerance::SetDefaultUpperLimit}}) {
    if (!parser.isSet(*option)) continue;
    bool ok = false;
    const double value = parser.value(*option).toDouble(&ok);
    if (!ok || !(value > 0)) {
      std::cerr << "stdedit gui: "
                << StdMessages::Text("gui.cli.positive", "--/p1 needs a positive number",
                                     {option->names().front().toStdString()})
                << '\n';
      return 2;
    }
    set(value);
  }
  if (ORKMsgCatalog::ResourcePath().empty()) {
    std::cerr << "stdedit gui: " << ORKResourcePath::DescribeMissing() << '\n';
    return 2;
  }
  // Every file is read before the window opens: one that cannot be is said and nothing opens.
  std::vector<std::unique_ptr<StdOpenStandard>> opened;
  try {
    StdModuleLoader::Load(parser.value(plugin).toStdString());
    if (files.isEmpty()) opened.push_back(StdOpenStandard::OpenBundled());
    QSet<QString> seen;  // a file named twice is opened once
    for (const QString& file : files) {
      const QString canonical = QFileInfo(file).canonicalFilePath();
      if (canonical.isEmpty() || !seen.contains(canonical))
        opened.push_back(StdOpenStandard::OpenFile(file.toStdString()));
      seen.insert(canonical);
    }
  } catch (const StdEditError& e) {
    std::cerr << "stdedit gui: " << e.what() << '\n';
    return e.ExitCode();
  }
  StdGuiWorkspace window;
  for (auto& open : opened) window.Add(std::move(open));
  if (opened.size() > 0) window.Tabs()->setCurrentIndex(0);
  window.show();
  return QApplication::exec();
}
