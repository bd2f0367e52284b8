#pragma once

#include "history/HistoryEntry.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <QUuid>

// Small builders of history values for the History model tests.
namespace HistoryFixtures {

inline HistoryRecord moved(const QString &from, const QString &to)
{
    return {.from = from, .to = to, .outcome = RecordOutcome::moved()};
}

inline HistoryRecord trashed(const QString &from, const QString &to)
{
    return {.from = from, .to = to, .outcome = RecordOutcome::trashed()};
}

inline HistoryRecord failed(const QString &from, FailureReason::Kind kind = FailureReason::Kind::fileBusy)
{
    return {.from = from, .outcome = RecordOutcome::failed(FailureReason::of(kind))};
}

// The record as an undo leaves it: put back at `at`.
inline HistoryRecord restored(HistoryRecord record, const QDateTime &at)
{
    record.restoredPath = record.from;
    record.restoredAt = at;
    return record;
}

inline HistoryEntry entry(const QDateTime &date, const QList<HistoryRecord> &records,
                          HistoryKind kind = HistoryKind::reviewed)
{
    return {.id = QUuid::createUuid(), .date = date.toUTC(), .kind = kind, .records = records};
}

inline QTimeZone berlin()
{
    return QTimeZone(QByteArrayLiteral("Europe/Berlin"));
}

// A wall-clock time in Berlin, as the UTC instant it names.
inline QDateTime inBerlin(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), berlin()).toUTC();
}

} // namespace HistoryFixtures
