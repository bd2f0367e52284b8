/*
 * Keeps the state behind the Review list and turns scan outcomes into groups, counts and rows. An
 * outcome enters at receive(), which hands its moves to applyPending(); from there rebuild()
 * applies the filters and groups what is left, recount() counts the selection and refreshRows()
 * renews the rows. A changed filter joins that path at rebuild(). Change signals are queued by
 * notify() and sent by flushSignals(), the derived display signal after the others of its round.
 */
#include "ReviewModel.h"

#include "Logging.h"
#include "ScanScheduler.h"

#include "text/Text.h"
#include "watch/FolderWatcher.h"

#include <QPointer>

#include <algorithm>
#include <array>

namespace {

// What the display values read.
constexpr std::array displayInputs{
    &ReviewModel::hasScannedChanged,   &ReviewModel::hasSettledChanged,     &ReviewModel::pendingChanged,
    &ReviewModel::visibleCountChanged, &ReviewModel::watchedFolderCountChanged,
    &ReviewModel::unreadableFoldersChanged, &ReviewModel::filterTextChanged, &ReviewModel::folderFilterChanged,
    &ReviewModel::autoTidyPauseChanged, &ReviewModel::failureChanged,     &ReviewModel::groupsChanged,
    &ReviewModel::showsMenuBarTipChanged,
};

// Where a move's file lies, as the folder filter and the sidebar's counts see it.
QString containingFolder(const PlannedMove &move)
{
    // A folder filter has to be spelled as this returns it, because rebuild() looks it up among
    // these names by plain equality.
    return Text::standardized(Text::parentPath(move.source));
}

// A path up to its last "/" included, when its last piece is a plain name: paths that
// share it lie in one folder. None for "", "." and ".." as last piece.
std::optional<QStringView> parentSpelling(const QString &path)
{
    // Without a "/" the index is -1, so the name is the whole path and the result is an empty
    // view, not nullopt. The view points into `path` and is valid only as long as that string.
    const qsizetype slash = path.lastIndexOf(u'/');
    const QStringView name = QStringView(path).mid(slash + 1);
    if (name.isEmpty() || name == u"." || name == u"..")
        return std::nullopt;
    return QStringView(path).left(slash + 1);
}

// Where each move's file lies, as positions in `folders`, which gets each folder once.
QList<int> containingFolders(const QList<PlannedMove> &moves, QStringList &folders)
{
    folders.clear();
    QHash<QString, int> positionOfFolder;
    // By the sources' own spelling first: viewing them, with no string made per file.
    QHash<QStringView, int> positionOfParent;
    // Two maps share the positions: one by the spelling in the source, one by the standardised
    // folder. For "/a/x" and "/a/y" the first file stores "/a/" and the second is answered from it
    // without building a string. The spelling keys borrow from `moves`, which outlives the map.
    QList<int> positions;
    positions.reserve(moves.size());
    for (const PlannedMove &move : moves) {
        const std::optional<QStringView> parent = parentSpelling(move.source);
        if (parent) {
            if (const auto known = positionOfParent.constFind(*parent); known != positionOfParent.cend()) {
                positions.append(*known);
                continue;
            }
        }
        const QString folder = containingFolder(move);
        auto position = positionOfFolder.constFind(folder);
        if (position == positionOfFolder.cend()) {
            // The size before the append is the index the new folder is about to get, so the
            // insert has to come first.
            position = positionOfFolder.insert(folder, int(folders.size()));
            folders.append(folder);
        }
        // Also reached when a new spelling leads to a known folder; later files spelled that way
        // then take the short path.
        if (parent)
            positionOfParent.insert(*parent, *position);
        positions.append(*position);
    }
    return positions;
}

bool nameMatches(const PlannedMove &move, const QString &composedFilter)
{
    // Only the file name is searched, not its folders. The name is composed here, so the caller
    // must pass a composed filter or equal-looking letters could fail to match.
    return Text::composed(Text::lastPathComponent(move.source)).contains(composedFilter, Qt::CaseInsensitive);
}

} // namespace

ReviewModel::ReviewModel(TidyPerforming &engine, TidyLocations locations, QObject *parent)
    : QObject(parent), m_engine(engine), m_locations(std::move(locations)), m_rowModel(new ReviewRowModel(this))
{
}

ReviewModel::~ReviewModel()
{
    if (m_watcher)
        m_watcher->stop();
}

// Queues a signal once however often it is reported. What displayState() reads must have its
// signal in displayInputs, or a change to it will not queue displayChanged; the scan request has
// none there, so setScanRequest() queues displayChanged itself.
void ReviewModel::notify(Signal changed)
{
    const Batch batch(*this);
    if (!m_queuedSignals.contains(changed))
        m_queuedSignals.append(changed);
    if (std::find(displayInputs.cbegin(), displayInputs.cend(), changed) != displayInputs.cend()
        && !m_queuedSignals.contains(&ReviewModel::displayChanged))
        m_queuedSignals.append(&ReviewModel::displayChanged);
}

void ReviewModel::flushSignals()
{
    // An observer may start another operation; its signals queue anew.
    while (!m_queuedSignals.isEmpty()) {
        // Taking the queue out first lets the loop below walk a list of its own while observers
        // add to the member. The partition keeps the remaining order: pending, display, groups
        // goes out as pending, groups, display.
        QList<Signal> queued = std::exchange(m_queuedSignals, {});
        // The derived values last, after every input they read has been announced.
        std::stable_partition(queued.begin(), queued.end(),
                              [](Signal signal) { return signal != &ReviewModel::displayChanged; });
        for (const Signal signal : std::as_const(queued))
            Q_EMIT(this->*signal)();
    }
}

void ReviewModel::setFilterText(const QString &text)
{
    // Compares the text as typed: adding a space at the end is a change and is announced, although
    // rebuild() trims it and finds the same files.
    if (m_filterText == text)
        return;
    const Batch batch(*this);
    m_filterText = text;
    notify(&ReviewModel::filterTextChanged);
    rebuild();
}

void ReviewModel::applyFolderFilter(const std::optional<QString> &folder)
{
    if (m_folderFilter == folder)
        return;
    const Batch batch(*this);
    m_folderFilter = folder;
    notify(&ReviewModel::folderFilterChanged);
    rebuild();
}

void ReviewModel::setFailure(const std::optional<FailureSummary> &failure)
{
    assign(m_failure, failure, &ReviewModel::failureChanged);
}

void ReviewModel::setShowsMenuBarTip(bool shows)
{
    assign(m_showsMenuBarTip, shows, &ReviewModel::showsMenuBarTipChanged);
}

void ReviewModel::setExcluded(const PathSet &excluded)
{
    // The selected counts and the rows depend on this set but are renewed by recount(), which
    // applyPending() reaches through rebuild().
    assign(m_excluded, excluded, &ReviewModel::excludedChanged);
}

void ReviewModel::setExpandedGroups(const PathSet &expanded)
{
    assign(m_expandedGroups, expanded, &ReviewModel::expandedGroupsChanged);
}

void ReviewModel::setActivity(ReviewActivity activity)
{
    assign(m_activity, activity, &ReviewModel::activityChanged);
}

void ReviewModel::setScanning(bool scanning)
{
    assign(m_isScanning, scanning, &ReviewModel::isScanningChanged);
}

ReviewDisplayState ReviewModel::displayState() const
{
    // Absent until a scheduler exists, in which case Automatic counts as off.
    const std::optional<ScanRequest> request = scanRequest();
    // Counts visible groups only, since m_groups is built after filtering. Five groups with the
    // Trash among them give a folderGroupCount of 4 and hasTrashGroup true.
    const auto trashGroups = std::count_if(m_groups.cbegin(), m_groups.cend(),
                                           [](const MoveGroup &group) { return group.isTrash(); });
    return {.hasScanned = m_hasScanned,
            .hasSettled = m_hasSettled,
            .pendingCount = int(m_pending.size()),
            .visibleCount = m_visibleCount,
            .watchedFolderCount = m_watchedFolderCount,
            .unreadableFolders = m_unreadableFolders.keys(),
            .filterText = m_filterText,
            .folderFilter = m_folderFilter,
            .autoTidyOn = request && request->autoTidy,
            .autoTidyPause = m_autoTidyPause,
            .failure = m_failure,
            .folderGroupCount = int(m_groups.size() - trashGroups),
            .hasTrashGroup = trashGroups > 0,
            .showsMenuBarTip = m_showsMenuBarTip};
}

// Creates the scheduler on first use, as a child of the model. scanRequest() avoids this call, so
// that merely reading the state does not create one.
ScanScheduler &ReviewModel::scheduler()
{
    if (!m_scheduler) {
        m_scheduler = new ScanScheduler(m_engine, this);
        // Direct: the owner takes an outcome before the scheduler goes on, and sees the
        // flag change as it happens.
        connect(m_scheduler, &ScanScheduler::delivered, this, &ReviewModel::receive, Qt::DirectConnection);
        connect(m_scheduler, &ScanScheduler::scanningChanged, this, &ReviewModel::setScanning,
                Qt::DirectConnection);
    }
    return *m_scheduler;
}

void ReviewModel::scan(std::chrono::milliseconds delay)
{
    scheduler().scan(delay);
}

std::optional<ScanRequest> ReviewModel::scanRequest() const
{
    return m_scheduler ? m_scheduler->request() : std::nullopt;
}

void ReviewModel::setScanRequest(const std::optional<ScanRequest> &request)
{
    // The batch has to span setRequest(): displayChanged is queued before the scheduler holds the
    // new request, and displayState() reads the request from there.
    const Batch batch(*this);
    if (scanRequest() != request) {
        // The due dates belong to the old request; the next current outcome fills them in again.
        assign(m_automaticDue, std::optional<AutomaticDueDates>(), &ReviewModel::automaticDueChanged);
        // Whether Automatic is on shapes the subhead.
        notify(&ReviewModel::displayChanged);
    }
    scheduler().setRequest(request);
}

void ReviewModel::watch(const std::optional<QStringList> &folders)
{
    if (m_watcher) {
        m_watcher->stop();
        m_watcher.reset();
    }
    if (folders)
        m_watcher = std::make_unique<FolderWatcher>(*folders, watchLatencySeconds, m_ownChanges);
    // Called with null too, so that the scheduler hears that the watcher destroyed above is gone.
    scheduler().observe(m_watcher.get());
}

void ReviewModel::stop()
{
    watch(std::nullopt);
    ScanScheduler &scans = scheduler();
    scans.cancel();
    scans.observe(nullptr);
    scans.scheduleWake(std::nullopt);
}

void ReviewModel::cancelScan()
{
    scheduler().cancel();
}

void ReviewModel::rescan()
{
    scheduler().scan();
}

void ReviewModel::receive(const ScanOutcome &outcome, bool isCurrent)
{
    // Observers of the signals sent below may delete the model, so it is checked before members
    // are touched again.
    const QPointer<ReviewModel> self(this);
    if (outcome.autoTidy) {
        {
            // Its own scope, so that this batch closes before tidied is emitted.
            const Batch batch(*this);
            setFailure(FailureSummary::of(outcome.autoTidy->entry));
        }
        Q_EMIT tidied(*outcome.autoTidy, HistoryKind::automatic);
        if (!self)
            return;
    }
    // An outdated outcome still had to report its automatic tidying, because those files have been
    // handled; its plan is dropped.
    if (!isCurrent)
        return;

    {
        const Batch batch(*this);
        assign(m_hasScanned, true, &ReviewModel::hasScannedChanged);
        assign(m_nextWake, scheduler().nextWake(), &ReviewModel::nextWakeChanged);

        // The unreadable folders and the watched count come from the same map, which lets phase()
        // compare the two sizes.
        FolderAccessMap unreadable;
        for (auto it = outcome.plan.access.cbegin(); it != outcome.plan.access.cend(); ++it) {
            if (it->state != FolderAccess::State::ok)
                unreadable.insert(it.key(), *it);
        }
        assign(m_unreadableFolders, unreadable, &ReviewModel::unreadableFoldersChanged);
        assign(m_watchedFolderCount, int(outcome.plan.access.size()), &ReviewModel::watchedFolderCountChanged);
        // The outcome only tells that Automatic was paused; the reason is kept in the model, and
        // without one no pause is shown.
        assign(m_autoTidyPause, outcome.autoTidyPaused ? m_pauseReason : std::nullopt,
               &ReviewModel::autoTidyPauseChanged);
        const std::optional<ScanRequest> request = scanRequest();
        assign(m_automaticDue,
               !request || !request->autoTidy ? std::optional(outcome.automaticDue) : std::nullopt,
               &ReviewModel::automaticDueChanged);
        applyPending(outcome.pending);

        if (!m_hasSettled) {
            // Settled once files wait, no wake is planned, or the next wake lies beyond the settle
            // window. With nothing pending and a wake inside the window, or already past, the
            // screen stays on loading. Needs m_nextWake as assigned above, and is not taken back
            // by later outcomes.
            const bool settled = !outcome.pending.isEmpty() || !m_nextWake
                                 || QDateTime::currentDateTimeUtc().msecsTo(*m_nextWake) > settleWindow.count();
            assign(m_hasSettled, settled, &ReviewModel::hasSettledChanged);
        }
    }
    // Closing the batch may have run observers, hence the second check.
    if (self)
        Q_EMIT planReceived();
}

void ReviewModel::applyPending(const QList<PlannedMove> &moves)
{
    if (moves == m_pending)
        return;
    const Batch batch(*this);
    // Has to be taken before m_pending is replaced.
    const bool countChanged = moves.size() != m_pending.size();
    m_pending = moves;
    notify(&ReviewModel::pendingChanged);
    if (countChanged)
        notify(&ReviewModel::pendingCountChanged);

    // rebuild() reads this list by the same index as m_pending, so both must be renewed before it
    // runs.
    m_pendingFolders = containingFolders(moves, m_pendingFolderNames);
    FolderCountMap folderCounts;
    for (const int folder : std::as_const(m_pendingFolders))
        ++folderCounts[m_pendingFolderNames.at(folder)];
    assign(m_groupCounts, GroupCount::counts(moves), &ReviewModel::groupCountsChanged);
    assign(m_folderCounts, folderCounts, &ReviewModel::folderCountsChanged);
    // Exclusions of files that no longer wait are dropped: with a and b excluded and a and c now
    // pending, only a stays excluded. It happens before rebuild(), whose recount reads the set.
    if (!m_excluded.isEmpty()) {
        QSet<QString> sources;
        sources.reserve(moves.size());
        for (const PlannedMove &move : moves)
            sources.insert(move.source);
        // intersect() changes the set it is called on, so it works on a copy and the member still
        // holds the old value for the comparison.
        setExcluded(PathSet(m_excluded).intersect(sources));
    }
    rebuild();
}

void ReviewModel::rebuild()
{
    const Batch batch(*this);
    const QString text = Text::composed(ReviewFilter::trimmed(m_filterText));
    // A filtered folder without pending files gives -1, which no move's position equals, so
    // nothing is visible. Without a folder filter the value is not read.
    const qsizetype shownFolder = m_folderFilter ? m_pendingFolderNames.indexOf(*m_folderFilter) : -1;
    QList<int> visible;
    visible.reserve(m_pending.size());
    for (qsizetype index = 0; index < m_pending.size(); ++index) {
        if (m_folderFilter && m_pendingFolders.at(index) != shownFolder)
            continue;
        if (!text.isEmpty() && !nameMatches(m_pending.at(index), text))
            continue;
        visible.append(int(index));
    }

    QList<MoveGroup> groups = MoveGroup::groups(m_pending, visible, m_locations);
    SourceTagMap tags = MoveGroup::sourceTags(groups);
    PathSet ids;
    ids.reserve(groups.size());
    for (const MoveGroup &group : std::as_const(groups))
        ids.insert(group.id);
    assign(m_groups, groups, &ReviewModel::groupsChanged);
    assign(m_sourceTags, tags, &ReviewModel::sourceTagsChanged);
    assign(m_visibleCount, int(visible.size()), &ReviewModel::visibleCountChanged);
    // Groups that left the list are forgotten here, so a group hidden by a filter is collapsed
    // when it returns.
    if (!ids.contains(m_expandedGroups))
        setExpandedGroups(PathSet(m_expandedGroups).intersect(ids));
    recount();
}

// Files hidden by a filter count as neither selected nor trash. Trash moves are part of both
// numbers: 10 visible with 3 excluded and 2 of the rest bound for the Trash give 7 and 2.
void ReviewModel::recount()
{
    const Batch batch(*this);
    int selected = 0;
    int trash = 0;
    for (const MoveGroup &group : std::as_const(m_groups)) {
        for (const PlannedMove &move : group.moves) {
            if (m_excluded.contains(move.source))
                continue;
            ++selected;
            if (move.action == RuleAction::trash)
                ++trash;
        }
    }
    assign(m_selectedCount, selected, &ReviewModel::selectedCountChanged);
    assign(m_trashSelectedCount, trash, &ReviewModel::trashSelectedCountChanged);
    refreshRows();
}

void ReviewModel::refreshRows()
{
    // The rows are built in full and then compared, so an unchanged list does not reset the row
    // model. The row model gets them before rowsChanged is queued, so observers find it up to
    // date.
    QList<ReviewRow> rows = buildRows(m_groups, m_sourceTags, m_excluded, m_expandedGroups);
    if (rows == m_rows)
        return;
    const Batch batch(*this);
    m_rows = std::move(rows);
    m_rowModel->setRows(m_rows);
    notify(&ReviewModel::rowsChanged);
}
