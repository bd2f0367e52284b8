/*
 * Connects the popover to the models it reads and drives, keeping only the undo and kept notices
 * and the undo flag as its own state. Signals from the preferences, Review, History and the
 * Automatic switch all end in inputChanged, which derives the values afresh and announces only
 * real differences. Actions go the other way: each is handed to another object, and its effect
 * comes back through those same signals. Asynchronous actions come as a coroutine and a plain
 * wrapper that starts it for QML.
 */
#include "PopoverModel.h"

#include "HistoryModel.h"
#include "Preferences.h"
#include "ReviewModel.h"
#include "SidebarSelection.h"
#include "WindowPresence.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

PopoverModel::PopoverModel(Preferences &preferences, ReviewModel &review, HistoryModel &history,
                           Navigation &navigation, WindowPresence &presence,
                           std::shared_ptr<SystemSettingsOpening> settings, AutomaticModeSwitch &automatic,
                           QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_review(review)
    , m_history(history)
    , m_navigation(navigation)
    , m_presence(presence)
    , m_settings(std::move(settings))
    , m_automatic(automatic)
{
    Q_ASSERT(m_settings);
    // Both baselines are taken before any connection, so the first signal is compared with the
    // state at construction and not with an empty one.
    m_notifiedState = state();
    m_notifiedLastTidy = lastTidy();

    const auto changed = [this] { inputChanged(); };
    for (const auto signal : {&Preferences::watchingChanged, &Preferences::autoTidyChanged,
                              &Preferences::isLoadedChanged, &Preferences::watchedFoldersChanged,
                              &Preferences::onboardingChanged})
        connect(&m_preferences, signal, this, changed);
    for (const auto signal :
         {&ReviewModel::isScanningChanged, &ReviewModel::unreadableFoldersChanged, &ReviewModel::pendingChanged,
          &ReviewModel::selectedCountChanged, &ReviewModel::groupCountsChanged, &ReviewModel::activityChanged,
          &ReviewModel::confirmationChanged, &ReviewModel::failureChanged, &ReviewModel::hasScannedChanged,
          &ReviewModel::automaticDueChanged})
        connect(&m_review, signal, this, changed);
    connect(&m_history, &HistoryModel::undoTargetChanged, this, changed);
    connect(&m_history, &HistoryModel::entriesChanged, this, changed);
    connect(&m_automatic, &AutomaticModeSwitch::questionChanged, this, changed);
    // The two notices are inputs of state() as well, so the model listens to its own signals.
    // Without these connections a new notice would change the strip with no stateChanged.
    connect(this, &PopoverModel::undoneChanged, this, changed);
    connect(this, &PopoverModel::keptNoticeChanged, this, changed);
}

PopoverState PopoverModel::state() const
{
    const std::optional<BacklogQuestion> &question = m_automatic.question();
    std::optional<int> backlogCount;
    // A question raised elsewhere stays out of the popover. For a question raised here, the count
    // stays empty until the due count is known, so the popover shows no question before it can
    // name a number.
    if (question && question->origin == AutomaticOrigin::popover) {
        if (const std::optional<qsizetype> due = m_automatic.dueCount())
            backlogCount = int(*due);
    }
    return PopoverState::of({
        .watching = m_preferences.watching(),
        .autoTidy = m_preferences.autoTidy(),
        .preferencesLoaded = m_preferences.isLoaded(),
        .scanning = m_review.isScanning(),
        .watchedFolders = m_preferences.watchedFolders(),
        .unreadableFolders = m_review.unreadableFolders(),
        .waitingCount = int(m_review.pending().size()),
        .selectedCount = m_review.selectedCount(),
        .groupCounts = m_review.groupCounts(),
        .moving = m_review.activity() == ReviewActivity::moving,
        .confirmation = m_review.confirmation(),
        .undone = m_undone,
        .failure = m_review.failure(),
        .lastTidy = lastTidy(),
        .setupComplete = m_preferences.onboarding().stage == OnboardingProgress::Stage::completed,
        .hasScanned = m_review.hasScanned(),
        .keptNotice = m_keptNotice,
        .backlogCount = backlogCount,
    });
}

std::optional<PopoverState::LastTidy> PopoverModel::lastTidy() const
{
    return PopoverState::LastTidy::of(m_history.undoTarget(), m_history.entries());
}

QVariant PopoverModel::lastTidyValue() const
{
    const std::optional<PopoverState::LastTidy> last = lastTidy();
    return last ? QVariant::fromValue(*last) : QVariant();
}

QVariant PopoverModel::undoneValue() const
{
    return m_undone ? QVariant::fromValue(*m_undone) : QVariant();
}

QVariant PopoverModel::keptNoticeValue() const
{
    return m_keptNotice ? QVariant::fromValue(*m_keptNotice) : QVariant();
}

void PopoverModel::performPrimary()
{
    // The task starts running at once, and QCoro::connect ties its completion to this object's
    // lifetime. Nothing has to follow, hence the empty callback.
    QCoro::connect(performPrimaryTask(), this, [] {});
}

QCoro::Task<> PopoverModel::performPrimaryTask()
{
    if (!m_preferences.isLoaded())
        co_return;
    // The button is derived again here because the files or the selection may have changed since
    // the view drew it.
    const std::optional<PopoverState::Primary> primary = state().primary;
    if (!primary)
        co_return;
    switch (primary->kind) {
    case PopoverState::Primary::Kind::tidy:
        // Review turns the request away while it moves, and asks about unconfirmed
        // Trash moves instead of moving.
        if (primary->count > 0)
            co_await m_review.move(false, HistoryKind::reviewed);
        co_return;
    case PopoverState::Primary::Kind::resumeWatching:
        m_preferences.setWatching(true);
        co_return;
    // Nothing is done for this kind here; openOnboarding is the call that asks for the onboarding
    // window.
    case PopoverState::Primary::Kind::finishSetup:
        co_return;
    }
}

// The question is taken by value so that the coroutine owns it while suspended. The caller's
// variant may be gone by then.
QCoro::Task<> PopoverModel::confirmTrashTask(MoveConfirmation question)
{
    co_await m_review.confirmTrash(std::move(question));
}

void PopoverModel::confirmTrash(const QVariant &presented)
{
    if (!presented.canConvert<MoveConfirmation>())
        return;
    QCoro::connect(confirmTrashTask(presented.value<MoveConfirmation>()), this, [] {});
}

void PopoverModel::cancelConfirmation()
{
    m_review.cancelConfirmation();
}

void PopoverModel::setAutomatic(bool on)
{
    m_automatic.request(on, AutomaticOrigin::popover);
}

int PopoverModel::answerBacklog(BacklogAnswer answer)
{
    const int kept = int(m_automatic.answer(answer));
    // With nothing kept, no notice is raised and one already showing is left as it is. The fresh
    // id sets this notice apart from an earlier one with the same count.
    if (kept > 0)
        setKeptNotice(KeptNotice{.id = QUuid::createUuid(), .count = kept});
    return kept;
}

QVariant PopoverModel::answerBacklog(const QString &answer)
{
    const std::optional<BacklogAnswer> chosen = enumFromString<BacklogAnswer>(answer);
    if (!chosen)
        return {};
    // What the answer did is read off the setting: an answer with no question waiting
    // switches nothing and must not be announced as if it had.
    const bool wasOn = m_preferences.autoTidy();
    const int kept = answerBacklog(*chosen);
    if (m_preferences.autoTidy() == wasOn)
        return {};
    return kept;
}

void PopoverModel::dismissBacklogQuestion()
{
    m_automatic.dismiss(AutomaticOrigin::popover);
}

void PopoverModel::dismissKeptNotice(const std::optional<QUuid> &id)
{
    // When the timer of notice A fires after notice B has replaced it, the ids differ and B stays.
    if (!id || (m_keptNotice && m_keptNotice->id == *id))
        setKeptNotice(std::nullopt);
}

void PopoverModel::dismissUndone(const std::optional<QUuid> &id)
{
    if (!id || (m_undone && m_undone->id == *id))
        setUndone(std::nullopt);
}

void PopoverModel::dismissKeptNotice(const QString &id)
{
    // Malformed text parses to a null UUID. It must stop here, because passing on an absent id
    // would dismiss whatever notice is showing.
    const QUuid uuid(id);
    if (!uuid.isNull())
        dismissKeptNotice(std::optional<QUuid>(uuid));
}

void PopoverModel::dismissUndone(const QString &id)
{
    const QUuid uuid(id);
    if (!uuid.isNull())
        dismissUndone(std::optional<QUuid>(uuid));
}

void PopoverModel::undoLastTidy()
{
    // The signal follows every completed task, including one that returned early. It therefore
    // does not show that an earlier undo has ended; isUndoing does.
    QCoro::connect(undoLastTidyTask(), this, [this] { Q_EMIT undoFinished(); });
}

QCoro::Task<> PopoverModel::undoLastTidyTask()
{
    // A second Undo before the first is back would undo the same, already undone entry
    // and replace "3 put back" with "0 put back".
    if (m_undoing)
        co_return;
    // With nothing left to put back an undo could only report "0 files are back".
    const std::optional<PopoverState::LastTidy> last = lastTidy();
    // An absent last tidy does not stop the undo: the History model is then asked to undo its
    // latest.
    if (last && !last->canUndo())
        co_return;
    setUndoing(true);
    // The model may be destroyed while the coroutine is suspended. `self` then turns null, and it
    // is tested after the awaits before any member is touched again.
    const QPointer<PopoverModel> self(this);
    std::optional<UndoReport> report;
    if (!last || last->entryIDs.size() <= 1) {
        report = co_await m_history.undoLatestTask();
    } else {
        // What the strip counted, as the notification's Undo does: newest first.
        for (const QUuid &id : last->entryIDs) {
            const std::optional<UndoReport> one = co_await m_history.undoTask(id);
            if (!self)
                co_return;
            // An entry that gives no report is skipped and the rest still run. If none gives one,
            // `report` stays empty and no notice appears. Reports of 2, nothing and 5 restored
            // files add up to 7.
            if (!one)
                continue;
            if (!report)
                report = UndoReport{};
            report->restored += one->restored;
            report->notRestored.insert(one->notRestored);
        }
    }
    if (!self)
        co_return;
    // The flag is cleared before the notice is set, so whoever reacts to undoneChanged already
    // sees the undo as over. It is also cleared when there is no report, or Undo would stay turned
    // away.
    setUndoing(false);
    if (report) {
        setUndone(Undone{.id = QUuid::createUuid(),
                         .restored = report->restored,
                         .notRestored = int(report->notRestored.size())});
    }
}

void PopoverModel::openFolderAccessSettings()
{
    m_settings->openFilesAndFolders();
}

void PopoverModel::openMainWindow(Screen screen)
{
    // The selection is applied before the window is asked for, so that the window opens on the
    // chosen screen.
    SidebarSelection::showing(screen).apply(m_navigation, m_review);
    m_presence.open(AppWindow::main);
}

void PopoverModel::openMainWindow(const QString &screen)
{
    if (const std::optional<Screen> chosen = enumFromString<Screen>(screen))
        openMainWindow(*chosen);
}

void PopoverModel::openOnboarding()
{
    m_presence.open(AppWindow::onboarding);
}

void PopoverModel::showFailureDetails()
{
    // The failure outranks the last tidy in the strip, so it has to go before the strip can show
    // that tidy again.
    m_review.setFailure(std::nullopt);
    SidebarSelection::showing(Screen::history).apply(m_navigation, m_review);
    m_presence.open(AppWindow::main);
}

QCoro::Task<> PopoverModel::refreshOnOpenTask()
{
    // Both notices go before the first suspension, so old ones do not linger while the undo target
    // is refreshed.
    setUndone(std::nullopt);
    setKeptNotice(std::nullopt);
    co_await m_history.refreshUndoTarget();
}

void PopoverModel::refreshOnOpen()
{
    QCoro::connect(refreshOnOpenTask(), this, [this] { Q_EMIT refreshed(); });
}

void PopoverModel::setUndone(const std::optional<Undone> &undone)
{
    // Notices compare with their ids, so a second undo with the same counts still counts as a
    // change and is announced.
    if (m_undone == undone)
        return;
    m_undone = undone;
    Q_EMIT undoneChanged();
}

void PopoverModel::setKeptNotice(const std::optional<KeptNotice> &notice)
{
    if (m_keptNotice == notice)
        return;
    m_keptNotice = notice;
    Q_EMIT keptNoticeChanged();
}

void PopoverModel::setUndoing(bool undoing)
{
    if (m_undoing == undoing)
        return;
    m_undoing = undoing;
    Q_EMIT isUndoingChanged();
}

void PopoverModel::inputChanged()
{
    const std::optional<PopoverState::LastTidy> last = lastTidy();
    if (last != m_notifiedLastTidy) {
        // The new value is stored before the signal goes out. A slot that leads back into this
        // method then compares with the current value and does not announce the same change twice.
        m_notifiedLastTidy = last;
        Q_EMIT lastTidyChanged();
    }
    // The state is read only after lastTidyChanged has been delivered, so it includes anything the
    // slots changed.
    const PopoverState now = state();
    if (now == m_notifiedState)
        return;
    m_notifiedState = now;
    Q_EMIT stateChanged();
}
