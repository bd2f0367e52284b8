/*
 * Sorts the .qm files of one folder by the language suffix of their names, then loads and installs
 * the English ones followed by those for the default locale.
 */
#include "text/Translations.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace Translations {

void install(QCoreApplication &app, const QString &folder)
{
    QDirIterator files(folder, {QStringLiteral("*.qm")}, QDir::Files);
    QStringList english;
    QStringList matching;
    const QString locale = QLocale().name();
    // For de_AT the language is de, so names ending in _de_AT or _de both match.
    const QString language = locale.section(QLatin1Char('_'), 0, 0);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString base = QFileInfo(path).completeBaseName();
        if (base.endsWith(QLatin1String("_en")))
            english << path;
        else if (language != QLatin1String("en")
                 && (base.endsWith(QLatin1Char('_') + locale) || base.endsWith(QLatin1Char('_') + language)))
            matching << path;
    }
    // Installed last wins: English first, so a translation for the locale is preferred.
    for (const QString &path : std::as_const(english) + matching) {
        auto *translator = new QTranslator(&app);
        // A file that fails to load is skipped and its translator freed at once, not kept until
        // the app ends.
        if (translator->load(path))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

} // namespace Translations
