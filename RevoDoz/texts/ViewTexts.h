#pragma once

#include <QString>

class QCoreApplication;

// What every family of texts shares. A family is a class of static functions, each
// a finished, translated text of model values that never fails, and each the one
// declaration of its text: C++ calls it by name, QML through the family's singleton.
// Names (files, folders, groups, the application) are inserted in one pass, so a
// name that holds "%1" is shown as it is.
namespace ViewTexts {

// Loads the program's translations for the current locale, English first so that
// plural forms read right. Translators are owned by `app`.
void installTranslations(QCoreApplication &app);

// The application's name as the desktop shows it; inserted into texts, never
// written in them.
[[nodiscard]] QString appDisplayName();

namespace Detail {
// A count as the plural argument of a translation (counts never come near the limit).
[[nodiscard]] int pluralCount(qint64 n);
// A count written in the current locale, for texts that are not plural.
[[nodiscard]] QString number(qint64 n);
} // namespace Detail

} // namespace ViewTexts
