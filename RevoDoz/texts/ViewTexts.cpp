#include "ViewTexts.h"

#include "text/Translations.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace ViewTexts {

void installTranslations(QCoreApplication &app)
{
    Translations::install(app, QStringLiteral(":/ViewTexts"));
}

QString appDisplayName()
{
    // Falls back to the application name when no display name was set.
    return QGuiApplication::applicationDisplayName();
}

} // namespace ViewTexts
