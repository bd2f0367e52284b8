#include "ViewTexts.h"

#include "text/Translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <algorithm>
#include <limits>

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

namespace Detail {

int pluralCount(qint64 n)
{
    return int(std::clamp<qint64>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString number(qint64 n)
{
    return QLocale().toString(n);
}

} // namespace Detail

} // namespace ViewTexts
