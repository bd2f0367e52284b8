#pragma once

#include "HistoryListModel.h"
#include "HistoryRows.h"
#include "ScanControlling.h"

#include "engine/EngineInterfaces.h"
#include "fs/TidyLocations.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimeZone>
#include <QTimer>
#include <QVariant>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class DataHealth;

// The model behind the History screen, and the one way every undo goes: stop the
// scan, undo in the engine, show the new history, record whether it was saved, scan
// again. New history entries reach the models only through `replaceEntries`.
// Main thread only.
class HistoryModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    Q_PROPERTY(QList<HistoryEntry> entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(QList<HistoryDay> days READ days NOTIFY daysChanged)
    Q_PROPERTY(HistoryFacts facts READ facts NOTIFY factsChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QSet<QUuid> expanded READ expanded NOTIFY expandedChanged)
    Q_PROPERTY(HistoryItemsByEntry expandedFiles READ expandedFiles NOTIFY expandedFilesChanged)
    Q_PROPERTY(int entryCount READ entryCount NOTIFY entriesChanged)
    // A HistoryUndoTarget, or undefined without one.
    Q_PROPERTY(QVariant undoTarget READ undoTargetValue NOTIFY undoTargetChanged)
    // The newest tidy not fully undone as a HistoryRow, or undefined.
    Q_PROPERTY(QVariant lastTidy READ lastTidyValue NOTIFY lastTidyChanged)
    Q_PROPERTY(bool isUndoing READ isUndoing NOTIFY undoingChanged)
    // The undo target can be put back, at least in part, and no undo runs: what Undo
    // Last Tidy and Ctrl+Z follow on every screen.
    Q_PROPERTY(bool canUndoLatest READ canUndoLatest NOTIFY canUndoLatestChanged)
    Q_PROPERTY(QStringList undoingIds READ undoingIds NOTIFY undoingChanged)
    // An undo-target or availability refresh is still to answer: the undo target, the
    // last tidy and the rows may change once it does.
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY refreshingChanged)
    // The local date of now, "yyyy-MM-dd", as the list's day keys are written.
    Q_PROPERTY(QString todayKey READ todayKey NOTIFY todayKeyChanged)
    // The user's calendar zone, by its IANA id, for times a view writes.
    Q_PROPERTY(QString timeZoneId READ timeZoneId CONSTANT)
    Q_PROPERTY(HistoryListModel *rows READ rows CONSTANT)

public:
    using Clock = std::function<QDateTime()>;

    // `timeZone` is the user's calendar for days and weeks; `now` is read when the
    // facts are computed. Computes nothing until the first `replaceEntries`.
    HistoryModel(TidyPerforming &engine, ScanControlling &scans, DataHealth &health, TidyLocations locations,
                 QTimeZone timeZone, Clock now, QObject *parent = nullptr);

    [[nodiscard]] const QList<HistoryEntry> &entries() const { return m_entries; }
    [[nodiscard]] const QList<HistoryDay> &days() const { return m_days; }
    [[nodiscard]] HistoryFacts facts() const { return m_facts; }
    [[nodiscard]] QString searchText() const { return m_searchText; }
    [[nodiscard]] QSet<QUuid> expanded() const { return m_expanded; }
    [[nodiscard]] HistoryItemsByEntry expandedFiles() const { return m_expandedFiles; }
    [[nodiscard]] std::optional<UndoTarget> undoTarget() const { return m_undoTarget; }
    [[nodiscard]] int entryCount() const { return int(m_entries.size()); }
    [[nodiscard]] QVariant undoTargetValue() const;
    [[nodiscard]] QVariant lastTidyValue() const;
    [[nodiscard]] bool isUndoing() const { return !m_undoing.isEmpty(); }
    [[nodiscard]] QStringList undoingIds() const;
    [[nodiscard]] bool isUndoing(const QUuid &id) const { return m_undoing.contains(id); }
    [[nodiscard]] bool canUndoLatest() const;
    [[nodiscard]] bool isRefreshing() const { return m_isRefreshing; }
    [[nodiscard]] QString todayKey() const { return m_todayKey; }
    [[nodiscard]] QString timeZoneId() const { return QString::fromLatin1(m_timeZone.id()); }
    // Every row of `days`, for the screen's list.
    [[nodiscard]] HistoryListModel *rows() { return &m_rows; }

    void setSearchText(const QString &text);
    // Opens a row's file list, or closes it when open. An unknown id opens nothing.
    void toggleExpansion(const QUuid &id);
    Q_INVOKABLE void toggleExpansion(const QString &id) { toggleExpansion(QUuid::fromString(id)); }

    // Undoes one entry and reports through undoFinished; ignored while that entry is
    // being undone.
    Q_INVOKABLE void undo(const QString &id);
    // Undoes the undo target; ignored unless canUndoLatest.
    Q_INVOKABLE void undoLatest();
    // Works out again which tidies can be put back (each time the screen shows).
    Q_INVOKABLE void refreshUndoAvailability();
    // Recomputes rows, days and facts from the entries.
    void rebuild();

    // Does nothing for a list equal to the current one. Otherwise stores it, forgets
    // what belonged to entries that are gone, rebuilds, starts an undo-target refresh
    // and calls the entries-changed callback.
    void replaceEntries(const QList<HistoryEntry> &entries);

    // Refreshes of the same kind may overlap; the one started last wins. Every caller
    // that refreshes the undo target goes through this one, so they share its counter.
    QCoro::Task<> refreshUndoTarget();
    // Also stores the undo target, and rebuilds the rows with the new availability.
    QCoro::Task<> refreshAvailability();

    // Cancels the scan, undoes the entry, applies the outcome and scans again, also
    // when the engine found nothing to undo. None when it found nothing, and at once,
    // without touching the scan, while the same entry is being undone.
    QCoro::Task<std::optional<UndoReport>> undoTask(QUuid id);
    // The undo target's entry; none, without touching the scan, when there is no target.
    QCoro::Task<std::optional<UndoReport>> undoLatestTask();
    // Undoes those of `ids` that can still be undone, newest first, one at a time,
    // each with its own cancel and rescan. The number of files put back.
    QCoro::Task<int> undoEntries(QList<QUuid> ids);
    void applyUndoOutcome(const UndoOutcome &outcome);

    // The newest entry that moved or trashed something and is not fully undone.
    [[nodiscard]] std::optional<HistoryEntry> lastTidy() const;

Q_SIGNALS:
    // After the entries were replaced by different ones.
    void entriesReplaced();
    void entriesChanged();
    void daysChanged();
    void factsChanged();
    void searchTextChanged();
    void expandedChanged();
    void expandedFilesChanged();
    void undoTargetChanged();
    void lastTidyChanged();
    void undoingChanged();
    void canUndoLatestChanged();
    void refreshingChanged();
    void todayKeyChanged();
    // After an undo started from QML; `report` is a HistoryUndoReport, or undefined
    // when nothing was undone.
    void undoFinished(const QString &id, const QVariant &report);

private:
    void setDays(const QList<HistoryDay> &days);
    void setFacts(const HistoryFacts &facts);
    void setExpanded(const QSet<QUuid> &expanded);
    void setExpandedFiles(const HistoryItemsByEntry &files);
    void setUndoTarget(const std::optional<UndoTarget> &target);
    void updateRows();
    // Rows and days from the rows worked out by rebuild and the search.
    void refilter();
    void updateLastTidy();
    void updateToday();
    void setUndoing(const QUuid &id, bool undoing);
    void updateCanUndoLatest();
    void updateRefreshing();

    TidyPerforming &m_engine;
    ScanControlling &m_scans;
    DataHealth &m_health;
    const TidyLocations m_locations;
    const QTimeZone m_timeZone;
    const Clock m_now;

    QList<HistoryEntry> m_entries;
    QList<HistoryDay> m_days;
    HistoryFacts m_facts;
    QString m_searchText;
    QSet<QUuid> m_expanded;
    HistoryItemsByEntry m_expandedFiles;
    std::optional<UndoTarget> m_undoTarget;
    QHash<QUuid, UndoAvailability> m_availability;
    qint64 m_targetRequest = 0;
    qint64 m_availabilityRequest = 0;
    // The newest request of each kind whose answer has been applied.
    qint64 m_targetAnswered = 0;
    qint64 m_availabilityAnswered = 0;
    bool m_isRefreshing = false;
    QList<HistoryRow> m_baseRows; // one per entry, in entry order, without matches
    QList<QUuid> m_undoing; // in the order the undos started
    std::optional<HistoryRow> m_lastTidy;
    bool m_canUndoLatest = false;
    QString m_todayKey;
    QTimer m_midnight;
    HistoryListModel m_rows;
};
