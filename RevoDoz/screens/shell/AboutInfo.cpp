#include "AboutInfo.h"

#include <QCoreApplication>
#include <QFile>

AboutInfo::AboutInfo(QObject *parent)
    : QObject(parent)
{
}

QString AboutInfo::versionLine()
{
    const QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        return {};
    //: About window. The placeholder is the version number, e.g. 0.1.0.
    return QCoreApplication::translate("AboutInfo", "Version %1").arg(version);
}

QString AboutInfo::libraryNotices()
{
    //: About window: the libraries and their licences. The placeholder is Qt's version number.
    return QCoreApplication::translate("AboutInfo",
                                       "Qt %1, under the GNU Lesser General Public License, version 3.\n"
                                       "QCoro, under the MIT License.\n"
                                       "ICU, under the Unicode License.")
        .arg(QString::fromLatin1(qVersion()));
}

QString AboutInfo::symbolsLicence()
{
    // Shipped with the symbols themselves, so the notice is always the one that applies.
    QFile file(QStringLiteral(":/qt/qml/Ziru/Design/symbols/LICENSE"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The file is wrapped for a terminal: its paragraphs flow again in the window.
    QStringList paragraphs = QString::fromUtf8(file.readAll()).trimmed().split(QStringLiteral("\n\n"));
    for (QString &paragraph : paragraphs)
        paragraph.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return paragraphs.join(QStringLiteral("\n\n"));
}
