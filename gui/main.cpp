// stdedit-gui: the window of the standards editor (`stdedit gui [FILE]` starts it).
//   stdedit-gui [--plugin MODULE] [FILE]
// Without FILE it opens the bundled metric standard.
#include <QApplication>
#include <QCommandLineParser>
#include <csignal>
#include <iostream>
#include <memory>

#include "ORKTolerance.h"
#include "StdEditError.h"
#include "StdGuiMainWindow.h"
#include "StdModuleLoader.h"
#include "StdOpenStandard.h"

int main(int argc, char** argv) {
  // Past a file size limit a write then fails and the save says "File too large".
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  QApplication::setApplicationName("stdedit");
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "The window of stdedit: edits hole, shell and thickness standards.");
  parser.addHelpOption();
  const QCommandLineOption plugin(
      "plugin", "the module to load (default: libTorvexUI.so beside the program)", "MODULE");
  parser.addOption(plugin);
  const QCommandLineOption resolution(
      "resolution", "the model resolution commits round to, in the standard's unit", "S");
  const QCommandLineOption upperLimit(
      "upper-limit", "the largest model value a spinner takes (metres or radians)", "L");
  parser.addOption(resolution);
  parser.addOption(upperLimit);
  parser.addPositionalArgument("FILE", "the standards file (default: the bundled metric standard)",
                               "[FILE]");
  parser.process(app);
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    std::cerr << "stdedit gui: one FILE at most\n";
    return 2;
  }
  for (const auto& [option, set] : {std::pair{&resolution, &ORKTolerance::SetDefaultResolution},
                                    std::pair{&upperLimit, &ORKTolerance::SetDefaultUpperLimit}}) {
    if (!parser.isSet(*option)) continue;
    bool ok = false;
    const double value = parser.value(*option).toDouble(&ok);
    if (!ok || !(value > 0)) {
      std::cerr << "stdedit gui: --" << option->names().front().toStdString()
                << " needs a positive number\n";
      return 2;
    }
    set(value);
  }
  std::unique_ptr<StdOpenStandard> open;
  try {
    StdModuleLoader::Load(parser.value(plugin).toStdString());
    open = files.isEmpty() ? StdOpenStandard::OpenBundled()
                           : StdOpenStandard::OpenFile(files[0].toStdString());
  } catch (const StdEditError& e) {
    std::cerr << "stdedit gui: " << e.what() << '\n';
    return e.ExitCode();
  }
  StdGuiMainWindow window(std::move(open));
  window.show();
  return QApplication::exec();
}
