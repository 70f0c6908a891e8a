#pragma once
// The window's own words and Qt's dialogs in the user's language: the window's translations
// are built into the program (gui/translations/*.ts, compiled by lrelease), Qt's come from the
// system's Qt translations. The panels need none of this: their texts come from the catalogs.
#include <QString>

class StdGuiTranslations {
 public:
  // Loads the translations of the language (a catalog folder name such as "de"; empty: none)
  // into the running application, replacing those loaded before. False when the window has none for
  // it.
  static bool Install(const QString& language);
};
