/*
 * Keeps the history entries, derives from them what the History screen shows, and runs undos
 * through the engine. Data flows one way: replaceEntries stores the entries, rebuild makes the
 * base rows and the facts, refilter applies the search and groups by day, and updateRows passes
 * the lines to the list model. The private setters compare before they emit, so equal results stay
 * silent. Engine calls are awaited in coroutines that hold a QPointer, since the model may be gone
 * when the answer comes, and refreshes are numbered within their kind so that only the last one
 * started is applied.
 */
#include "HistoryModel.h"

#include "DataHealth.h"
#include "Logging.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <chrono>

#include <algorithm>

HistoryModel::HistoryModel(TidyPerforming &engine, ScanControlling &scans, DataHealth &health,
                           TidyLocations locations, QTimeZone timeZone, Clock now, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_scans(scans)
    , m_health(health)
    , m_locations(std::move(locations))
    , m_timeZone(std::move(timeZone))
    , m_now(std::move(now))
{
    // Fires once: the rebuild it triggers ends in updateToday, which starts it again with a newly
    // computed wait, because a day can last 23 or 25 hours.
    m_midnight.setSingleShot(true);
    // Today and yesterday move on at midnight even while nothing else changes.
    connect(&m_midnight, &QTimer::timeout, this, &HistoryModel::rebuild);
    // canUndoLatest is computed from the undo target and the running undos, so a change of either
    // has to lead to a new comparison.
    connect(this, &HistoryModel::undoTargetChanged, this, &HistoryModel::updateCanUndoLatest);
    connect(this, &HistoryModel::undoingChanged, this, &HistoryModel::updateCanUndoLatest);
}

// MARK: - List, days, search and facts

void HistoryModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    // Told before the filtering, so a receiver still reads the days of the previous search.
    Q_EMIT searchTextChanged();
    // Before the first entries arrive there is nothing to filter.
    if (m_baseRows.size() == m_entries.size())
        refilter();
    else
        rebuild();
}

void HistoryModel::toggleExpansion(const QUuid &id)
{
    QSet<QUuid> expanded = m_expanded;
    // remove returns true only for an id that was in the set, so this one call both tests whether
    // the row is open and closes it.
    if (expanded.remove(id)) {
        HistoryItemsByEntry files = m_expandedFiles;
        files.remove(id);
        // Both setters run before updateRows, so the new lines never combine the new open state
        // with the old file lists.
        setExpanded(expanded);
        setExpandedFiles(files);
        updateRows();
        return;
    }
    const auto entry = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                    [&id](const HistoryEntry &candidate) { return candidate.id == id; });
    if (entry == m_entries.cend())
        return;
    expanded.insert(id);
    HistoryItemsByEntry files = m_expandedFiles;
    files.insert(id, HistoryRows::fileItems(*entry, m_locations));
    setExpanded(expanded);
    setExpandedFiles(files);
    updateRows();
}

void HistoryModel::rebuild()
{
    // A row without its matches depends only on its entry and availability, not on
    // the search: worked out here once, then each keystroke only looks for names.
    m_baseRows.clear();
    m_baseRows.reserve(m_entries.size());
    for (const HistoryEntry &entry : std::as_const(m_entries)) {
        // A missing answer is passed on as nullopt, not as an availability of none: makeRow then
        // counts the undoable records itself, and the row still offers its undo before the engine
        // has answered.
        const auto known = m_availability.constFind(entry.id);
        const std::optional<UndoAvailability> availability =
            known == m_availability.cend() ? std::nullopt : std::optional(*known);
        m_baseRows.append(HistoryRows::makeRow(entry, availability, QString(), m_locations));
    }
    setFacts(HistoryRows::computeFacts(m_entries, m_now(), m_timeZone));
    refilter();
    // The last tidy and today's date don't depend on the search, so they are updated here and not
    // in refilter.
    updateLastTidy();
    updateToday();
}

void HistoryModel::refilter()
{
    // The query comes back without blanks at its ends, so a search of spaces alone is empty and
    // shows every row.
    const QString query = HistoryRows::searchQuery(m_searchText);
    QList<HistoryRow> rows;
    rows.reserve(m_baseRows.size());
    // Row i belongs to entry i. Anything that reorders or drops base rows without doing the same
    // to the entries would attach matches to the wrong row.
    for (qsizetype i = 0; i < m_baseRows.size(); ++i) {
        if (query.isEmpty()) {
            rows.append(m_baseRows.at(i));
            continue;
        }
        QList<HistoryItem> matches = HistoryRows::matchingItems(m_entries.at(i), query, m_locations);
        if (matches.isEmpty())
            continue;
        // A copy, so that the base row stays without matches and serves the next search unchanged.
        HistoryRow row = m_baseRows.at(i);
        row.matches = std::move(matches);
        rows.append(std::move(row));
    }
    setDays(HistoryRows::groupByDay(rows, m_timeZone));
    // Needed even when setDays found no change, because the open rows and their files go into the
    // lines as well.
    updateRows();
}

void HistoryModel::updateRows()
{
    m_rows.setItems(HistoryListModel::itemsFor(m_days, m_expanded, m_expandedFiles, m_undoing, m_timeZone));
}

void HistoryModel::updateLastTidy()
{
    std::optional<HistoryRow> row;
    if (const std::optional<HistoryEntry> entry = lastTidy()) {
        const auto known = m_availability.constFind(entry->id);
        row = HistoryRows::makeRow(*entry, known == m_availability.cend() ? std::nullopt : std::optional(*known),
                                   QString(), m_locations);
    }
    if (m_lastTidy == row)
        return;
    m_lastTidy = row;
    Q_EMIT lastTidyChanged();
}

void HistoryModel::updateToday()
{
    const QDateTime now = m_now().toTimeZone(m_timeZone);
    const QString key = now.date().toString(Qt::ISODate);
    // Steps one calendar day in local time and takes the start of that day, so a clock change does
    // not shift the result. At 23:59:30 the next day is 30 seconds off and the timer waits 31,000
    // ms; the lower bound of zero keeps the wait at one second or more.
    const QDateTime next = HistoryRows::startOfDay(now.addDays(1), m_timeZone);
    // A second late, so that the clock reads the new day.
    m_midnight.start(std::chrono::milliseconds(std::max<qint64>(now.msecsTo(next), 0) + 1000));
    // Checked only after the timer is started: the next midnight has to be awaited even when the
    // date is still the same.
    if (m_todayKey == key)
        return;
    m_todayKey = key;
    Q_EMIT todayKeyChanged();
}

QVariant HistoryModel::undoTargetValue() const
{
    return m_undoTarget ? QVariant::fromValue(HistoryUndoTarget::from(*m_undoTarget)) : QVariant();
}

QVariant HistoryModel::lastTidyValue() const
{
    return m_lastTidy ? QVariant::fromValue(*m_lastTidy) : QVariant();
}

QStringList HistoryModel::undoingIds() const
{
    // Written without braces like the entryId of HistoryUndoTarget, so the two can be compared as
    // text.
    QStringList ids;
    ids.reserve(m_undoing.size());
    for (const QUuid &id : m_undoing)
        ids.append(id.toString(QUuid::WithoutBraces));
    return ids;
}

void HistoryModel::setUndoing(const QUuid &id, bool undoing)
{
    // Also keeps each id in the list at most once.
    if (undoing == m_undoing.contains(id))
        return;
    if (undoing)
        m_undoing.append(id);
    else
        m_undoing.removeAll(id);
    // The lines are updated before the signal, so a receiver finds the row already marked.
    updateRows();
    Q_EMIT undoingChanged();
}

// Like the setters below, stores first and emits second, so that a receiver reads the new value.
void HistoryModel::setDays(const QList<HistoryDay> &days)
{
    if (m_days == days)
        return;
    m_days = days;
    Q_EMIT daysChanged();
}

void HistoryModel::setFacts(const HistoryFacts &facts)
{
    if (m_facts == facts)
        return;
    m_facts = facts;
    Q_EMIT factsChanged();
}

void HistoryModel::setExpanded(const QSet<QUuid> &expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    Q_EMIT expandedChanged();
}

void HistoryModel::setExpandedFiles(const HistoryItemsByEntry &files)
{
    if (m_expandedFiles == files)
        return;
    m_expandedFiles = files;
    Q_EMIT expandedFilesChanged();
}

// MARK: - Entries, undo target and availability

void HistoryModel::replaceEntries(const QList<HistoryEntry> &entries)
{
    if (m_entries == entries)
        return;
    // What was known of an entry's availability holds for the entry as it was: once an
    // undo has put some of its files back, the old count would offer them again.
    QHash<QUuid, const HistoryEntry *> previous;
    // The pointers lead into m_entries and may be used only until the assignment below replaces
    // that list.
    previous.reserve(m_entries.size());
    for (const HistoryEntry &entry : std::as_const(m_entries))
        previous.insert(entry.id, &entry);
    QSet<QUuid> ids;
    QSet<QUuid> unchanged;
    ids.reserve(entries.size());
    for (const HistoryEntry &entry : entries) {
        ids.insert(entry.id);
        if (const HistoryEntry *before = previous.value(entry.id); before && *before == entry)
            unchanged.insert(entry.id);
    }
    // Say 5 files were known to be undoable and an undo put 3 back: the entry now differs, its
    // value is dropped, and the row counts its undoable records afresh until the next
    // refreshAvailability.
    m_availability.removeIf([&unchanged](const auto &item) { return !unchanged.contains(item.key()); });
    m_entries = entries;
    Q_EMIT entriesChanged();

    // The intersection closes the rows whose entries are gone; the file lists below are trimmed by
    // the same ids.
    setExpanded(m_expanded & ids);
    HistoryItemsByEntry files = m_expandedFiles;
    files.removeIf([&ids](const auto &item) { return !ids.contains(item.key()); });
    setExpandedFiles(files);

    rebuild();
    // Not awaited: a QCoro task starts at once and runs on after its handle is dropped, so the new
    // target may arrive after entriesReplaced.
    refreshUndoTarget();
    Q_EMIT entriesReplaced();
}

void HistoryModel::setUndoTarget(const std::optional<UndoTarget> &target)
{
    if (m_undoTarget == target)
        return;
    m_undoTarget = target;
    Q_EMIT undoTargetChanged();
}

QCoro::Task<> HistoryModel::refreshUndoTarget()
{
    // Lives in the coroutine's own frame, so it can still be read, as null, when the model is
    // destroyed during the wait. No member may be touched before it is checked.
    const QPointer<HistoryModel> self(this);
    // If requests 1 and 2 overlap, answer 1 finds the counter at 2 and is dropped; answer 2 is
    // applied, the two counters meet, and this kind no longer counts as refreshing.
    const qint64 request = ++m_targetRequest;
    updateRefreshing();
    const std::optional<UndoTarget> target = co_await m_engine.latestUndoTarget();
    // A refresh started meanwhile has the newer answer.
    if (!self || request != m_targetRequest)
        co_return;
    // Marked before the change is told: a receiver may start, and even finish, the next refresh.
    m_targetAnswered = request;
    setUndoTarget(target);
    updateRefreshing();
}

QCoro::Task<> HistoryModel::refreshAvailability()
{
    const QPointer<HistoryModel> self(this);
    const qint64 request = ++m_availabilityRequest;
    updateRefreshing();
    const std::optional<UndoTarget> target = co_await m_engine.latestUndoTarget();
    // Only the model's life is checked here; a request overtaken by a newer one goes on and is
    // dropped after the second wait.
    if (!self)
        co_return;

    // The entries as they are after the wait.
    QList<QUuid> undoable;
    for (const HistoryEntry &entry : std::as_const(m_entries)) {
        if (entry.isUndoable())
            undoable.append(entry.id);
    }
    const QHash<QUuid, UndoAvailability> availability = co_await m_engine.undoAvailability(undoable);
    if (!self || request != m_availabilityRequest)
        co_return;
    // Set ahead of the calls below because they emit, and a receiver may start another refresh.
    m_availabilityAnswered = request;
    setUndoTarget(target);
    // Replaces the whole map. Entries that were not asked about have no value in it, and those
    // that can't be undone need none, since undoOffer turns them down first.
    m_availability = availability;
    rebuild();
    updateRefreshing();
}

void HistoryModel::updateRefreshing()
{
    // Each kind is compared only with its own counter, so one kind can be finished while the other
    // still waits.
    const bool refreshing = m_targetAnswered != m_targetRequest || m_availabilityAnswered != m_availabilityRequest;
    if (m_isRefreshing == refreshing)
        return;
    m_isRefreshing = refreshing;
    Q_EMIT refreshingChanged();
}

// MARK: - Undo

void HistoryModel::undo(const QString &id)
{
    const QUuid uuid = QUuid::fromString(id);
    // undoTask has the same check, but its empty result would reach the callback below and
    // announce the running undo as finished without a report.
    if (m_undoing.contains(uuid))
        return;
    // With the model as context the callback is not run once the model is gone. The id goes back
    // just as the caller wrote it.
    QCoro::connect(undoTask(uuid), this, [this, id](const std::optional<UndoReport> &report) {
        Q_EMIT undoFinished(id, report ? QVariant::fromValue(HistoryUndoReport::from(*report)) : QVariant());
    });
}

void HistoryModel::undoLatest()
{
    // Also guarantees that the target read below is set.
    if (!canUndoLatest())
        return;
    undo(m_undoTarget->entryID.toString(QUuid::WithoutBraces));
}

bool HistoryModel::canUndoLatest() const
{
    return m_undoTarget && m_undoTarget->availability.kind != UndoAvailability::Kind::none && !isUndoing();
}

void HistoryModel::updateCanUndoLatest()
{
    if (m_canUndoLatest == canUndoLatest())
        return;
    // Reached only when the stored flag and the computed answer differ, so flipping it gives the
    // new answer. A second undo that starts while one runs changes nothing and stays silent.
    m_canUndoLatest = !m_canUndoLatest;
    Q_EMIT canUndoLatestChanged();
}

void HistoryModel::refreshUndoAvailability()
{
    refreshAvailability();
}

QCoro::Task<std::optional<UndoReport>> HistoryModel::undoTask(QUuid id)
{
    // A second press while the first undo runs would find the files already back and
    // report nothing to put back over the first one's report.
    if (m_undoing.contains(id))
        co_return std::nullopt;
    const QPointer<HistoryModel> self(this);
    // Marked before the first wait, so that another call for the same entry already finds it.
    setUndoing(id, true);
    m_scans.cancelScan();
    const std::optional<UndoOutcome> outcome = co_await m_engine.undo(id);
    // Held in the coroutine's frame, so the caller gets the report even if the model was destroyed
    // during the undo.
    const std::optional<UndoReport> report = outcome ? outcome->report : std::nullopt;
    if (!self)
        co_return report;
    // Cleared before the outcome is applied, so that the rows built from the new history no longer
    // show a running undo.
    setUndoing(id, false);
    if (outcome)
        applyUndoOutcome(*outcome);
    // The entries-changed callback runs application code.
    if (!self)
        co_return report;
    m_scans.rescan();
    co_return report;
}

QCoro::Task<std::optional<UndoReport>> HistoryModel::undoLatestTask()
{
    if (!m_undoTarget)
        co_return std::nullopt;
    // undoTask takes the id by value, so a target that changes during the undo does not affect it.
    co_return co_await undoTask(m_undoTarget->entryID);
}

QCoro::Task<int> HistoryModel::undoEntries(QList<QUuid> ids)
{
    const QSet<QUuid> named(ids.cbegin(), ids.cend());
    // Copies, because every undo may replace m_entries while this loop is waiting.
    QList<HistoryEntry> candidates;
    for (const HistoryEntry &entry : std::as_const(m_entries)) {
        if (named.contains(entry.id) && entry.isUndoable())
            candidates.append(entry);
    }
    // A file moved from A to B by one entry and from B to C by a later one has to be back at B
    // before the older entry can return it to A.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const HistoryEntry &a, const HistoryEntry &b) { return a.date > b.date; });

    const QPointer<HistoryModel> self(this);
    int restored = 0;
    for (const HistoryEntry &candidate : std::as_const(candidates)) {
        const std::optional<UndoReport> report = co_await undoTask(candidate.id);
        // Added before the model is checked, so the files of an undo that outlived the model still
        // count. An undo without a report adds nothing.
        if (report)
            restored += report->restored;
        if (!self)
            break;
    }
    co_return restored;
}

void HistoryModel::applyUndoOutcome(const UndoOutcome &outcome)
{
    replaceEntries(outcome.history);
    // The files were put back either way; only the record of it may be missing.
    if (outcome.historySaveError) {
        qCCritical(lcModels, "Couldn't save history after undo: %s", qUtf8Printable(*outcome.historySaveError));
        m_health.markHistoryNotSaved();
    } else {
        m_health.markHistorySaved();
    }
}

std::optional<HistoryEntry> HistoryModel::lastTidy() const
{
    // Relies on the entries standing oldest first: walking from the back, the first match is the
    // newest.
    for (auto entry = m_entries.crbegin(); entry != m_entries.crend(); ++entry) {
        // A partly undone entry still qualifies; one whose records all failed does not.
        if (entry->state.kind != HistoryState::Kind::undone && entry->tidiedCount() > 0)
            return *entry;
    }
    return std::nullopt;
}
