#include "DestinationTexts.h"

#include "CountTexts.h"

#include <QCoreApplication>

namespace ViewTexts {

using Detail::pluralCount;

namespace {

QString byMonth()
{
    return QCoreApplication::translate("ViewTexts", "by month");
}

QString trash()
{
    return QCoreApplication::translate("ViewTexts", "Trash");
}

} // namespace

QString displayText(const GroupDestination &destination)
{
    if (destination.kind == GroupDestination::Kind::trash) {
        if (!destination.olderThanDays)
            return trash();
        //: Destination of a group that goes to the Trash once files are old enough. Plural by the number of days.
        return QCoreApplication::translate("ViewTexts", "Trash · older than %Ln days", nullptr,
                                           pluralCount(*destination.olderThanDays));
    }
    // Folder names are shown as they are, not translated.
    static const QString separator = QStringLiteral(" \u203A ");
    QString text = destination.path.join(separator);
    if (destination.byMonth)
        text += separator + byMonth();
    return text;
}

QString spokenText(const GroupDestination &destination)
{
    if (destination.kind == GroupDestination::Kind::trash) {
        if (!destination.olderThanDays)
            return trash();
        //: Spoken destination of a group that goes to the Trash once files are old enough. Plural by the number of days.
        return QCoreApplication::translate("ViewTexts", "Trash, when older than %Ln days", nullptr,
                                           pluralCount(*destination.olderThanDays));
    }
    QStringList parts = destination.path;
    if (destination.byMonth)
        parts.append(byMonth());
    return parts.join(QStringLiteral(", "));
}

QString accessibilityLabel(const GroupHeader &header)
{
    const QString count = fileCountText(header.fileCount);
    const QString where = spokenText(header.destination);
    if (header.sourceTag) {
        //: Screen reader label of a group header when another group has the same name: the name, the watched folder its files come from, the count, then where it goes.
        return QCoreApplication::translate("ViewTexts", "%1 from %2, %3, moves to %4")
            .arg(header.name, *header.sourceTag, count, where);
    }
    return QCoreApplication::translate("ViewTexts", "%1, %2, moves to %3").arg(header.name, count, where);
}

} // namespace ViewTexts
