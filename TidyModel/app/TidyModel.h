#pragma once

class QCoreApplication;

namespace TidyModel {

// Loads every translation of the models' resource for the current locale, falling
// back to English so that plural forms read right. Translators are owned by `app`.
void installTranslations(QCoreApplication &app);

} // namespace TidyModel
