#pragma once

#include <QString>

class QCoreApplication;

// The sentences that several screens show, built once here from model values.
// Every builder returns a finished, translated text and never fails. Names
// (files, folders, groups, the application) are inserted in one pass, so a name
// that holds "%1" is shown as it is.
namespace ViewTexts {

// Loads the shared texts' translations for the current locale, English first so
// that plural forms read right. Translators are owned by `app`.
void installTranslations(QCoreApplication &app);

// The application's name as the desktop shows it; inserted into texts, never
// written in them.
[[nodiscard]] QString appDisplayName();

} // namespace ViewTexts
