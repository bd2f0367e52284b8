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

namespace ViewTexts {

// "Moved 3 files to the Trash", "Tidied 3 files automatically", "Moved 3 files".
[[nodiscard]] QString historyRowTitle(HistoryKind kind, qint64 fileCount, bool isTrashOnly);
// Where the files came from: "All from Downloads", "2 from Desktop and 1 from
// Downloads", led by "You approved the move first" for a reviewed tidy.
[[nodiscard]] QString historyRowDetail(HistoryKind kind, const QList<HistorySource> &sources);
// What a screen reader says for a row: title, time and, when there is one, the detail.
[[nodiscard]] QString historyRowSpokenLabel(const QString &title, const QString &time, const QString &detail);
// "Undone", "Undone 2 of 5"; empty while active.
[[nodiscard]] QString historyStateText(const HistoryState &state);
[[nodiscard]] QString historyUndoTitle(const UndoOffer &offer);
// The Undo button's tooltip; empty for none.
[[nodiscard]] QString historyUndoHelp(const UndoOffer &offer);
// "Today", "Yesterday", else the weekday, day and month in the locale's order.
[[nodiscard]] QString historyDayTitle(const QDate &day, const QDate &today, const QLocale &locale = QLocale());
// The hour and minute of `date` in `timeZone`, in the locale's form.
[[nodiscard]] QString historyTimeText(const QDateTime &date, const QTimeZone &timeZone,
                                      const QLocale &locale = QLocale());
[[nodiscard]] QString fileCategoryName(FileCategory category);
// "Couldn’t be moved", "Put back", or empty.
[[nodiscard]] QString historyFileStatus(const HistoryItem &item);
// The last chip when only the first four destinations show: "+2"; empty for none hidden.
[[nodiscard]] QString hiddenDestinationsText(qint64 destinations);
[[nodiscard]] QString showAllFilesTitle(qint64 n);
[[nodiscard]] QString historyNoResultsTitle(const QString &searchText);
[[nodiscard]] QString historyEmptyMessage();
[[nodiscard]] QString historySubtitle();
// The "Most common" tile: the category's name, "None yet" without one.
[[nodiscard]] QString mostCommonText(const std::optional<FileCategory> &category);

} // namespace ViewTexts

// The History screen's texts for QML, from the models' values and roles.
class HistoryTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit HistoryTexts(QObject *parent = nullptr);

    Q_INVOKABLE QString rowTitle(const QString &kind, qint64 fileCount, bool isTrashOnly) const;
    Q_INVOKABLE QString rowDetail(const QString &kind, const QVariantList &sources) const;
    Q_INVOKABLE QString rowSpokenLabel(const QString &title, const QString &time, const QString &detail) const;
    Q_INVOKABLE QString stateText(const QString &state, int restored, int of) const;
    Q_INVOKABLE QString undoTitle(const QString &offer, int count, int of) const;
    Q_INVOKABLE QString undoHelp(const QString &offer, int count, int of) const;
    // Days as the list's day keys, "yyyy-MM-dd".
    Q_INVOKABLE QString dayTitle(const QString &dayKey, const QString &todayKey) const;
    // The zone by its IANA id, as HistoryModel.timeZoneId gives it.
    Q_INVOKABLE QString timeText(const QDateTime &date, const QString &timeZoneId) const;
    Q_INVOKABLE QString categoryName(const QString &category) const;
    Q_INVOKABLE QString fileStatus(bool failed, bool isRestored) const;
    Q_INVOKABLE QString hiddenDestinations(qint64 destinations) const;
    Q_INVOKABLE QString showAll(qint64 n) const;
    Q_INVOKABLE QString noResultsTitle(const QString &searchText) const;
    Q_INVOKABLE QString emptyMessage() const;
    Q_INVOKABLE QString subtitle() const;
    Q_INVOKABLE QString mostCommon(const QString &category) const;
};
