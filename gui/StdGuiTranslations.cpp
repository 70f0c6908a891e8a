/*
 * Keeps one translator for the program's own words and one for Qt's, and reloads both when the
 * language changes.
 */
#include "StdGuiTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
QTranslator& Own() {
  // Never deleted, so it cannot go before the application that uses it.
  static auto* translator = new QTranslator();
  return *translator;
}
QTranslator& Qts() {
  static auto* translator = new QTranslator();
  return *translator;
}
}  // namespace

bool StdGuiTranslations::Install(const QString& language) {
  QCoreApplication::removeTranslator(&Own());
  QCoreApplication::removeTranslator(&Qts());
  // Both were removed above, so an empty language leaves neither installed.
  if (language.isEmpty()) return false;
  // Qt's own buttons and file dialogs; a system without them shows those in English.
  if (Qts().load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&Qts());
  if (!Own().load(":/translations/stdedit-gui_" + language + ".qm")) return false;
  QCoreApplication::installTranslator(&Own());
  return true;
}
