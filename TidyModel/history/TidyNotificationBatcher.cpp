#include "TidyNotificationBatcher.h"

#include "text/ListFormat.h"
#include "text/Text.h"

#include <QLocale>


#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The names of `counts`, the largest count first, equal counts by name.
QStringList byCountDescending(const QMap<QString, int> &counts)
{
    QList<std::pair<QString, int>> entries;
    entries.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        entries.append({it.key(), it.value()});
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        if (a.second != b.second)
            return a.second > b.second;
        return Text::plainLess(a.first, b.first);
    });
    QStringList names;
    names.reserve(entries.size());
    for (const auto &entry : std::as_const(entries))
        names.append(entry.first);
    return names;
}

// "A, B, and C" (wide) or "A, B, C" (narrow) in the current locale's words.
QString conjunctionList(const QStringList &items, Text::ListWidth width)
{
    return Text::formatList(items, Text::ListKind::conjunction, width);
}

} // namespace

NotifiedTidy NotifiedTidy::of(const QList<PlannedMove> &moves, const HistoryEntry &entry)
{
    NotifiedTidy tidy{.entryIDs = {entry.id}, .failure = FailureSummary::of(entry)};
    for (const PlannedMove &move : moves) {
        ++tidy.sources[Text::lastPathComponent(Text::parentPath(move.source))];
        if (move.action == RuleAction::trash)
            ++tidy.trashed;
        else
            ++tidy.destinations[move.group];
    }
    tidy.moved = int(moves.size()) - tidy.trashed;
    return tidy;
}

NotifiedTidy NotifiedTidy::merging(const NotifiedTidy &later) const
{
    NotifiedTidy merged = *this;
    merged.entryIDs += later.entryIDs;
    merged.moved += later.moved;
    merged.trashed += later.trashed;
    for (auto it = later.sources.cbegin(); it != later.sources.cend(); ++it)
        merged.sources[it.key()] += it.value();
    for (auto it = later.destinations.cbegin(); it != later.destinations.cend(); ++it)
        merged.destinations[it.key()] += it.value();
    if (failure && later.failure) {
        // Two tidies' failures name no single file any more.
        merged.failure = FailureSummary{
            .count = failure->count + later.failure->count, .reason = failure->reason, .fileName = std::nullopt};
    } else if (later.failure) {
        merged.failure = later.failure;
    }
    return merged;
}

TidyMessages::Text TidyMessages::title(const NotifiedTidy &tidy)
{
    if (tidy.failure) {
        //: Notification title when some files could not be moved. Plural by the number of files.
        return {.title = tr("Couldn’t move %n files", nullptr, tidy.failure->count),
                .body = failureBody(tidy.failure->reason, tidy.failure->fileName, tidy.total())};
    }
    if (tidy.moved != 0 || tidy.total() < 1) {
        //: Notification title after an automatic tidy. Plural by the number of files.
        return {.title = tr("Tidied %n files", nullptr, tidy.total()), .body = summaryBody(tidy)};
    }
    //: Notification title after files were only sent to the Trash. Plural by the number of files.
    //: Reuse the translated button label verbatim.
    return {.title = tr("Moved %n files to the Trash", nullptr, tidy.total()), .body = summaryBody(tidy)};
}

TidyMessages::Text TidyMessages::undone(int count)
{
    //: Title of the notification after Undo.
    const QString title = tr("Undone");
    //: Body of the notification after Undo. Plural by the number of files.
    return {.title = title, .body = tr("%n files are back where they were.", nullptr, count)};
}

QString TidyMessages::summaryBody(const NotifiedTidy &tidy)
{
    if (tidy.trashed < 1) {
        const QString destinations = folderList(tidy.destinations);
        const QStringList sources = byCountDescending(tidy.sources);
        if (sources.size() == 1) {
            //: Notification body: %1 is the source folder, %2 a list of destination folders.
            return tr("All from %1, into %2.").arg(sources.first(), destinations);
        }
        QStringList pieces;
        for (const QString &source : sources) {
            //: Part of a notification body: a count of files and the folder they came from.
            pieces.append(tr("%n from %1", nullptr, tidy.sources.value(source)).arg(source));
        }
        //: Notification body: %1 lists where the files came from, %2 where they went.
        return tr("%1, into %2.").arg(conjunctionList(pieces, ::Text::ListWidth::narrow), destinations);
    }
    if (tidy.moved > 0) {
        //: Notification body: how many files were sent to the Trash. Plural by the number of files.
        const QString trash = tr("%n files went to the Trash.", nullptr, tidy.trashed);
        //: Notification body: a count of files, then (%1) a list of folder names.
        const QString folders = tr("%n went into %1.", nullptr, tidy.moved).arg(folderList(tidy.destinations));
        return trash + QLatin1Char(' ') + folders;
    }
    //: Notification body when files were only sent to the Trash. Plural by the number of files.
    //: Reuse the translated button label verbatim.
    return tr("%n files went to the Trash. “Undo” puts them back.", nullptr, tidy.trashed);
}

QString TidyMessages::failureBody(const FailureReason &reason, const std::optional<QString> &fileName, int others)
{
    QString body;
    if (fileName) {
        switch (reason.kind) {
        case FailureReason::Kind::noPermission:
            //: Notification body; %1 is a file name.
            body = tr("The system didn’t allow “%1” to be moved.").arg(*fileName);
            break;
        case FailureReason::Kind::fileBusy:
            //: Notification body; %1 is a file name.
            body = tr("“%1” may be open in another app, so it was left where it is.").arg(*fileName);
            break;
        case FailureReason::Kind::nameTooLong:
        case FailureReason::Kind::sourceGone:
        case FailureReason::Kind::differentFile:
        case FailureReason::Kind::destinationUnavailable:
        case FailureReason::Kind::other:
            //: Notification body; %1 is a file name.
            body = tr("“%1” couldn’t be moved. It’s still where it was.").arg(*fileName);
            break;
        }
    } else {
        //: Notification body when several files failed.
        body = tr("Open History for the details. The files are still where they were.");
    }
    if (others > 0) {
        //: Notification body: how many other files were tidied. Plural by the number of files.
        body += QLatin1Char(' ') + tr("%n other files were tidied.", nullptr, others);
    }
    return body;
}

QString TidyMessages::folderList(const QMap<QString, int> &counts)
{
    const QStringList names = byCountDescending(counts);
    if (names.size() <= 3)
        return conjunctionList(names, ::Text::ListWidth::wide);
    //: List of folders cut short: two folder names, then how many more there are.
    return tr("%1, %2 and %n more", nullptr, int(names.size()) - 2).arg(names.at(0), names.at(1));
}

TidyNotificationBatcher::Outgoing TidyNotificationBatcher::add(const NotifiedTidy &tidy, const QDateTime &now)
{
    NotifiedTidy batch = tidy;
    if (m_current) {
        const qint64 sinceNewest = m_current->postedAt.msecsTo(now);
        // A clock set back starts a new batch rather than extending one from the future.
        if (sinceNewest >= 0 && sinceNewest < mergeWindowMs)
            batch = m_current->tidy.merging(tidy);
    }
    m_current = Current{.tidy = batch, .postedAt = now};

    const QUuid first = batch.entryIDs.isEmpty() ? QUuid::createUuid() : batch.entryIDs.first();
    return {.identifier = QStringLiteral("tidy.") + first.toString(QUuid::WithoutBraces).toUpper(),
            .text = TidyMessages::title(batch),
            .entryIDs = batch.entryIDs};
}
