#include "AboutInfo.h"

#include <QCoreApplication>
#include <QFile>

AboutInfo::AboutInfo(QObject *parent)
    : QObject(parent)
{
}

QString AboutInfo::versionLine()
{
    //: About window. The placeholder is the version number, e.g. 0.1.0.
    return QCoreApplication::translate("AboutInfo", "Version %1").arg(QCoreApplication::applicationVersion());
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
    return QString::fromUtf8(file.readAll()).trimmed();
}
