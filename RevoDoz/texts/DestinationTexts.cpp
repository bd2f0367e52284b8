#include "DestinationTexts.h"

#include "CountTexts.h"
#include "NameTexts.h"
#include "ViewTexts.h"

#include <QCoreApplication>

using ViewTexts::Detail::pluralCount;

namespace {

QString byMonth()
{
    return QCoreApplication::translate("ViewTexts", "by month");
}

QString trash()
{
    return QCoreApplication::translate("ViewTexts", "Trash");
}

GroupDestination destinationFromRoles(bool isTrash, const QStringList &path, bool byMonth,
                                      const QVariant &olderThanDays)
{
    if (!isTrash)
        return GroupDestination::folder(path, byMonth);
    bool isNumber = false;
    const int days = olderThanDays.toInt(&isNumber);
    return GroupDestination::trash(isNumber && days >= 1 ? std::optional<int>(days) : std::nullopt);
}

} // namespace

QString DestinationTexts::displayText(const GroupDestination &destination)
{
    if (destination.kind == GroupDestination::Kind::trash) {
        if (!destination.olderThanDays)
            return trash();
        //: Destination of a group that goes to the Trash once files are old enough. Plural by the number of days.
        return QCoreApplication::translate("ViewTexts", "Trash · older than %Ln days", nullptr,
                                           pluralCount(*destination.olderThanDays));
    }
    // Folder names are shown as they are, not translated, on one line.
    static const QString separator = QStringLiteral(" \u203A ");
    QString text = NameTexts::oneLine(destination.path.join(separator));
    if (destination.byMonth)
        text += separator + byMonth();
    return text;
}

QString DestinationTexts::displayText(bool isTrash, const QStringList &path, bool byMonth,
                                      const QVariant &olderThanDays)
{
    return displayText(destinationFromRoles(isTrash, path, byMonth, olderThanDays));
}

QString DestinationTexts::spokenText(const GroupDestination &destination)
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

QString DestinationTexts::spokenText(bool isTrash, const QStringList &path, bool byMonth,
                                     const QVariant &olderThanDays)
{
    return spokenText(destinationFromRoles(isTrash, path, byMonth, olderThanDays));
}

QString DestinationTexts::accessibilityLabel(const GroupHeader &header)
{
    const QString count = CountTexts::fileCountText(header.fileCount);
    const QString where = spokenText(header.destination);
    if (header.sourceTag) {
        //: Screen reader label of a group header when another group has the same name: the name, the watched folder its files come from, the count, then where it goes.
        return QCoreApplication::translate("ViewTexts", "%1 from %2, %3, moves to %4")
            .arg(header.name, *header.sourceTag, count, where);
    }
    return QCoreApplication::translate("ViewTexts", "%1, %2, moves to %3").arg(header.name, count, where);
}

QString DestinationTexts::accessibilityLabel(const QString &name, const QVariant &sourceTag, qint64 fileCount,
                                             bool isTrash, const QStringList &path, bool byMonth,
                                             const QVariant &olderThanDays)
{
    GroupHeader header;
    header.name = name;
    if (sourceTag.isValid() && !sourceTag.isNull())
        header.sourceTag = sourceTag.toString();
    header.fileCount = pluralCount(fileCount);
    header.destination = destinationFromRoles(isTrash, path, byMonth, olderThanDays);
    return accessibilityLabel(header);
}
