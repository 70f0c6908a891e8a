// The window's command line in the user's language: its help, Qt's own lines of it among them,
// and its errors, chosen by --language or by the locale, run as a person runs the program.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace {
struct Outcome {
  int Exit = -1;
  QString Out, Err;
};

// The program offscreen, with only the given language variables of the user's.
Outcome RunWindow(const QStringList& args, const QStringList& variables) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"ORK_LANGUAGE", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    env.remove(name);
  for (const QString& v : variables) env.insert(v.section('=', 0, 0), v.section('=', 1));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(ORK_GUI_PROGRAM, args);
  if (!process.waitForFinished(30000)) return {};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}
}  // namespace

TEST(StdGuiCommandLine, HelpAndErrorsInTheChosenLanguage) {
  const QStringList german = {"Aufruf:", "Zeigt Hilfe zu den Kommandozeilenoptionen an.",
                              "das zu ladende Modul", "Argumente:"};
  const QStringList english = {"Usage:", "Displays help on commandline options.",
                               "the module to load", "Arguments:"};
  const struct {
    QStringList args;
    QStringList variables;
    const QStringList& expected;
    const QStringList& absent;
  } cases[] = {
      {{"--language", "de", "--help"}, {}, german, english},
      {{"--language=de", "--help"}, {"LANG=C"}, german, english},
      {{"--help"}, {"LANG=de_DE.UTF-8"}, german, english},
      {{"--help"}, {"LC_ALL=de_AT.UTF-8", "LANG=C"}, german, english},
      {{"--help"}, {"LANG=C"}, english, german},
      {{"--language", "C", "--help"}, {"LANG=de_DE.UTF-8"}, english, german},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.args + c.variables).join(' ').toStdString());
    const Outcome r = RunWindow(c.args, c.variables);
    EXPECT_EQ(r.Exit, 0) << r.Err.toStdString();
    for (const QString& text : c.expected)
      EXPECT_TRUE(r.Out.contains(text)) << text.toStdString() << " in\n" << r.Out.toStdString();
    for (const QString& text : c.absent)
      EXPECT_FALSE(r.Out.contains(text)) << text.toStdString() << " in\n" << r.Out.toStdString();
  }
  // Its own errors and Qt's, before any window opens.
  const struct {
    QStringList args;
    const char* said;
  } errors[] = {
      {{"--language", "de", "--resolution", "0"}, "--resolution braucht eine positive Zahl"},
      {{"--resolution", "0"}, "--resolution needs a positive number"},
      {{"--language", "de", "--no-such-option"}, "Unbekannte Option 'no-such-option'."},
  };
  for (const auto& e : errors) {
    SCOPED_TRACE(e.args.join(' ').toStdString());
    const Outcome r = RunWindow(e.args, {});
    EXPECT_NE(r.Exit, 0);
    EXPECT_TRUE(r.Err.contains(e.said)) << r.Err.toStdString();
  }
}
