#pragma once

#include "ViewTexts.h"

#include <QGuiApplication>
#include <QLocale>

// Every text test reads English with US number formats, under the display name Ziru.
inline void setUpEnglishTexts()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ziru"));
    ViewTexts::installTranslations(*QCoreApplication::instance());
}
