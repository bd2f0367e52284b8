#pragma once

#include "HistoryRows.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The History screen's texts. Each takes the model's value; the list's row roles come
// as their parts (the kind, then counts), so each has an overload that reads those.
class HistoryTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // "Moved 3 files to the Trash", "Tidied 3 files automatically", "Moved 3 files".
    [[nodiscard]] Q_INVOKABLE static QString rowTitle(HistoryEnums::HistoryKind kind, qint64 fileCount,
                                                      bool isTrashOnly);
    // Where the files came from: "All from Downloads", "2 from Desktop and 1 from
    // Downloads", led by "You approved the move first" for a reviewed tidy.
    [[nodiscard]] static QString rowDetail(HistoryKind kind, const QList<HistorySource> &sources);
    [[nodiscard]] Q_INVOKABLE static QString rowDetail(HistoryEnums::HistoryKind kind, const QVariantList &sources);
    // What a screen reader says for a row: title, time and, when there is one, the detail.
    [[nodiscard]] Q_INVOKABLE static QString rowSpokenLabel(const QString &title, const QString &time,
                                                            const QString &detail);
    // "Undone", "Undone 2 of 5"; empty while active.
    [[nodiscard]] static QString stateText(const HistoryState &state);
    [[nodiscard]] Q_INVOKABLE static QString stateText(const QString &state, int restored, int of);
    [[nodiscard]] static QString undoTitle(const UndoOffer &offer);
    [[nodiscard]] Q_INVOKABLE static QString undoTitle(HistoryRowEnums::UndoOfferKind offer, int count, int of);
    // The Undo button's tooltip; empty for none.
    [[nodiscard]] static QString undoHelp(const UndoOffer &offer);
    [[nodiscard]] Q_INVOKABLE static QString undoHelp(HistoryRowEnums::UndoOfferKind offer, int count, int of);
    // "Today", "Yesterday", else the weekday, day and month in the locale's order. QML
    // hands the days as the list's day keys, "yyyy-MM-dd".
    [[nodiscard]] Q_INVOKABLE static QString dayTitle(const QDate &day, const QDate &today,
                                                      const QLocale &locale = QLocale());
    // The hour and minute of `date` in `timeZone`, in the locale's form.
    [[nodiscard]] static QString timeText(const QDateTime &date, const QTimeZone &timeZone,
                                          const QLocale &locale = QLocale());
    // The zone by its IANA id, as HistoryModel.timeZoneId gives it.
    [[nodiscard]] Q_INVOKABLE static QString timeText(const QDateTime &date, const QString &timeZoneId);
    [[nodiscard]] static QString categoryName(FileCategory category);
    // "Couldn’t be moved", "Put back", or empty.
    [[nodiscard]] Q_INVOKABLE static QString fileStatus(const HistoryItem &item);
    // The last chip when only the first four destinations show: "+2"; empty for none hidden.
    [[nodiscard]] Q_INVOKABLE static QString hiddenDestinationsText(qint64 destinations);
    [[nodiscard]] Q_INVOKABLE static QString showAllFilesTitle(qint64 n);
    [[nodiscard]] Q_INVOKABLE static QString noResultsTitle(const QString &searchText);
    [[nodiscard]] Q_INVOKABLE static QString emptyMessage();
    [[nodiscard]] Q_INVOKABLE static QString subtitle();
    // The "Most common" tile: the category's name, "None yet" without one.
    [[nodiscard]] static QString mostCommonText(const std::optional<FileCategory> &category);
    [[nodiscard]] Q_INVOKABLE static QString mostCommonText(const QString &category);
};
