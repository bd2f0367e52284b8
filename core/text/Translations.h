#pragma once

class QCoreApplication;
class QString;

namespace Translations {

// Loads every translation in the resource folder `folder` for the current locale,
// English first so that plural forms read right even where the locale has none.
// Translators are owned by `app`.
void install(QCoreApplication &app, const QString &folder);

} // namespace Translations
