/*
 * Installs the translators found under one resource prefix into the given application.
 */
#include "TidyModel.h"

#include "text/Translations.h"

#include <QString>

namespace TidyModel {

void installTranslations(QCoreApplication &app)
{
    Translations::install(app, QStringLiteral(":/Ziru_TidyModel"));
}

} // namespace TidyModel
