#pragma once

#include <QLocale>

// Qt's own texts (file dialogs, the buttons of message boxes, the standard
// context menus) in the language of the program's texts.
namespace QtTranslations {

// Installs Qt's translation of the language in place of the one installed
// before. English, and a language Qt has no translation of, leave Qt's own
// texts. True when a translation is in use.
bool Install(QLocale::Language language);

} // namespace QtTranslations
