/*
 * Builds the stores, engine and models in dependency order, then routes their signals into
 * handlers that keep Review's scan request, folder watching and the suggestions up to date.
 * Handlers that need a new scan call scanRequest before rescan, so that the scan starts with the
 * new values. A finished tidy comes back through tidied, which updates the history, the data
 * notices and the notification. The handlers share a hold on automatic tidying, started when
 * onboarding hands its files over and ended by a reviewed tidy or by the main window being seen
 * and then hidden.
 */
#include "AppModel.h"

#include "JsonSettingsFormat.h"
#include "LegacyFiles.h"
#include "Logging.h"

#include <QPointer>
#include <QSet>
#include <QTimeZone>

namespace {

QDateTime systemClock()
{
    return QDateTime::currentDateTimeUtc();
}

} // namespace

AppEnvironment AppEnvironment::standard(AppServices services)
{
    // The trash stays empty here because the system trash needs the change log, which the AppModel
    // constructor creates; the constructor fills the gap.
    return {
        .locations = TidyLocations::standard(),
        .legacyDataFolder = LegacyFiles::standardLegacyFolder(),
        .preferencesFile = UserDefaults::standardFilePath(),
        .domainName = PreferencesStore::applicationDomain,
        .trash = {},
        .services = std::move(services),
        .now = systemClock,
        .scanClock = systemClock,
    };
}

AppModel::AppModel(AppEnvironment environment, QObject *parent)
    : QObject(parent)
    , m_ownChanges(std::make_shared<OwnChangeLog>())
    , m_locations(environment.locations)
    , m_services(environment.services)
    , m_now(environment.now ? environment.now : std::function<QDateTime()>(systemClock))
    , m_preferenceStore(PreferencesStore::make(std::make_shared<UserDefaults>(environment.preferencesFile),
                                               m_locations, environment.domainName))
{
    m_health = std::make_unique<DataHealth>();

    // The trash notes its moves in the change log too, so the watcher ignores them.
    std::shared_ptr<const Trashing> trash =
        environment.trash ? environment.trash : std::make_shared<SystemTrash>(m_ownChanges.get());
    // Engine, system trash and Review work with one change log. The engine shares its ownership,
    // but the system trash gets a plain pointer, so the log has to outlive the engine:
    // m_ownChanges is declared first and goes last.
    m_engine = std::make_unique<TidyEngine>(m_locations, std::move(trash),
                                            environment.scanClock ? environment.scanClock : systemClock, m_ownChanges);
    m_ruleStore = std::make_shared<RuleStore>(m_locations.dataFolder);
    m_preferences = std::make_unique<Preferences>(m_preferenceStore);

    m_review = std::make_unique<ReviewModel>(*m_engine, m_locations);
    m_review->setOwnChanges(m_ownChanges);
    m_rules = std::make_unique<RuleBook>(m_ruleStore, m_locations, m_health.get());
    m_history = std::make_unique<HistoryModel>(*m_engine, *m_review, *m_health, m_locations,
                                               QTimeZone::systemTimeZone(), systemClock);
    m_navigation = std::make_unique<Navigation>();
    m_sidebarFooter = std::make_unique<SidebarFooterModel>(*m_preferences, *m_review, m_services.systemSettings);
    m_sidebar = std::make_unique<SidebarModel>(*m_navigation, *m_review, *m_rules, *m_preferences);
    m_presence = std::make_unique<WindowPresence>(m_services.activation);

    // The callbacks below hold weak pointers, so once Review or the window presence is gone they
    // answer with no due dates or with false instead of touching a destroyed object.
    const QPointer<ReviewModel> review(m_review.get());
    const QPointer<WindowPresence> presence(m_presence.get());
    m_automatic = std::make_unique<AutomaticModeSwitch>(
        *m_preferences,
        [review]() -> std::optional<QHash<QString, QDateTime>> {
            return review ? review->automaticDue() : std::nullopt;
        },
        [presence] { return presence && presence->isVisible(AppWindow::onboarding); }, m_now);
    m_popover = std::make_unique<PopoverModel>(*m_preferences, *m_review, *m_history, *m_navigation, *m_presence,
                                               m_services.systemSettings, *m_automatic);
    // Settings and the automatic-mode switch have to exist before the updates model below is
    // built: its busy test calls isBusy, which reads both without a null check.
    m_settings = std::make_unique<SettingsModel>(*m_preferences, *m_review, m_services.loginItems,
                                                 m_services.installLocation, m_services.notificationPermission,
                                                 m_services.systemSettings, m_locations);
    // Refreshes itself from the updater and binds the updater's callbacks.
    m_updates = std::make_unique<UpdatesModel>(m_services.updater, *m_presence, m_services.installLocation, busyTest());
    // Refreshes itself once built.
    m_onboarding = std::make_unique<OnboardingModel>(*m_preferences, *m_review, *m_history, *m_navigation,
                                                     *m_presence, *m_engine, m_services.systemSettings, m_locations,
                                                     *m_rules, systemClock);
    m_suggestions = std::make_unique<SuggestionsModel>(*m_preferences, *m_settings, *m_navigation, *m_presence,
                                                       *m_automatic, systemClock);
    m_undoSuggestion = std::make_unique<UndoSuggestionModel>(*m_history, *m_rules, *m_preferences, *m_navigation,
                                                             *m_presence, systemClock);
    m_undoSuggestion->watchReview(*m_review);
    m_planSuggestions = std::make_unique<PlanSuggestionModel>(*m_review, *m_rules, *m_preferences, *m_navigation,
                                                              *m_presence, *m_undoSuggestion, m_now);
    m_migrator = std::make_unique<LegacyDataMigrator>(m_preferenceStore, environment.legacyDataFolder, m_locations);

    // Connected last, because every sender has to exist by then. A signal that a model emits while
    // it is being built therefore reaches none of these handlers.
    installCallbacks();
}

// The models go in the reverse order of their creation (the members' order), each
// before the models and the engine it refers to.
AppModel::~AppModel() = default;

void AppModel::installCallbacks()
{
    // Direct connections: each handler runs inside the sender's change, as before, and
    // none runs once the application model is gone.
    connect(m_preferences.get(), &Preferences::preferenceChanged, this, &AppModel::preferenceChanged);
    connect(m_rules.get(), &RuleBook::edited, this, &AppModel::rulesChanged);
    connect(m_history.get(), &HistoryModel::entriesReplaced, this, &AppModel::historyChanged);
    connect(m_rules.get(), &RuleBook::fallbackEnded, this, &AppModel::rulesFallbackEnded);
    connect(m_review.get(), &ReviewModel::tidied, this, &AppModel::tidied);
    connect(m_review.get(), &ReviewModel::planReceived, this, &AppModel::planReceived);
    connect(m_onboarding.get(), &OnboardingModel::foldersProbed, this, &AppModel::foldersProbed);
    connect(m_onboarding.get(), &OnboardingModel::reviewHandedOff, this, &AppModel::reviewHandedOff);
    connect(m_presence.get(), &WindowPresence::visibilityChanged, this, &AppModel::windowPresenceChanged);
}

BusyTest AppModel::busyTest()
{
    // The updates model that receives these functions is itself a member of this object, so they
    // hold it weakly: after destruction isBusy gives false and observe an empty list.
    const QPointer<AppModel> self(this);
    return {
        .isBusy = [self] { return self && self->isBusy(); },
        .observe =
            [self](QObject *context, std::function<void()> changed) {
                // Qt cuts these connections when the context or the sending model is destroyed. A
                // value added to isBusy needs its change signal added here, or the observer will
                // not hear of it.
                QList<QMetaObject::Connection> connections;
                if (!self)
                    return connections;
                // Exactly the values isBusy reads.
                connections.append(
                    connect(self->m_presence.get(), &WindowPresence::visibleWindowsChanged, context, changed));
                connections.append(
                    connect(self->m_review.get(), &ReviewModel::confirmationChanged, context, changed));
                connections.append(connect(self->m_settings.get(),
                                           &SettingsModel::isAskingAboutInstallLocationChanged, context, changed));
                connections.append(
                    connect(self->m_automatic.get(), &AutomaticModeSwitch::questionChanged, context, changed));
                return connections;
            },
    };
}

bool AppModel::isBusy() const
{
    return m_presence->isVisible(AppWindow::onboarding) || m_presence->isVisible(AppWindow::suggestions)
        || m_review->confirmation().has_value() || m_settings->isAskingAboutInstallLocation()
        || m_automatic->question().has_value();
}

void AppModel::rescan(std::chrono::milliseconds delay)
{
    m_review->scan(delay);
}

void AppModel::preferenceChanged(Preference preference)
{
    switch (preference) {
    case Preference::watchedFolders:
    case Preference::watching: {
        // A filter on a folder that has just left the watched list is dropped before the new
        // request is built. With A and B watched and the filter on B, removing B clears the
        // filter; removing A leaves it.
        const std::optional<QString> filter = m_review->folderFilter();
        if (filter && !m_preferences->watchedFolders().contains(*filter))
            m_review->applyFolderFilter(std::nullopt);
        updateWatching();
        scanRequest();
        rescan(settleDelay);
        return;
    }
    case Preference::mode:
        m_planSuggestions->refresh();
        scanRequest();
        rescan(settleDelay);
        return;
    case Preference::autoTidy:
    case Preference::autoTidyWaitMinutes:
    case Preference::unmatchedFolder:
    case Preference::groupByMonth:
        scanRequest();
        rescan(settleDelay);
        return;
    case Preference::appearance:
        m_services.appearance->apply(m_preferences->appearance(), true);
        return;
    // Nothing to renew: tidied reads this preference at the moment it would notify.
    case Preference::notifyAfterAutoTidy:
        return;
    // refreshAutoTidy does nothing while Review has no request, so reaching the stage that first
    // allows scans starts none from here.
    case Preference::onboarding:
        refreshAutoTidy();
        m_planSuggestions->refresh();
        return;
    case Preference::suggestionDismissals:
    case Preference::suggestionSnoozes:
    case Preference::carriedSuggestions:
        m_planSuggestions->refresh();
        return;
    }
}

void AppModel::rulesChanged()
{
    m_undoSuggestion->refresh();
    m_planSuggestions->refresh();
    scanRequest();
    rescan(settleDelay);
}

void AppModel::historyChanged()
{
    m_undoSuggestion->refresh();
    m_planSuggestions->refresh();
}

void AppModel::rulesFallbackEnded()
{
    // Whether the rules are a fallback feeds both autoTidyAllowed and the pause reason, so the
    // request has to be rebuilt before the scan.
    scanRequest();
    rescan(std::chrono::milliseconds(0));
}

void AppModel::foldersProbed()
{
    scanRequest();
    updateWatching();
    rescan(std::chrono::milliseconds(0));
}

void AppModel::reviewHandedOff()
{
    // The seen flag is reset because an earlier look at the main window must not count: from now
    // on the window has to be visible and then hidden to end the hold, unless a reviewed tidy ends
    // it first.
    m_holdsAutoTidyForReview = true;
    m_mainWindowSeenSinceHandOff = false;
}

void AppModel::planReceived()
{
    // Clears the awaited-plan flag (notifying only when it was set) and recomputes
    // onboarding's suggestions.
    m_onboarding->planReceived();
    m_automatic->planReceived();
    m_planSuggestions->refresh();
}

void AppModel::tidied(const TidyResult &result, HistoryKind kind)
{
    // A tidy can finish with no file moved; such a run is not counted as a manual tidy, raises no
    // unsaved-history notice and sends no notification.
    const bool tidiedAny = result.entry.tidiedCount() > 0;
    if (kind == HistoryKind::reviewed && tidiedAny)
        m_preferences->countManualTidy();
    m_history->replaceEntries(result.history);
    // A reviewed tidy ends the hold even when it moved nothing. The flag is cleared first because
    // refreshAutoTidy reads it through autoTidyEligible; the other way round, the decision would
    // still come out as false.
    if (kind == HistoryKind::reviewed && m_holdsAutoTidyForReview) {
        m_holdsAutoTidyForReview = false;
        refreshAutoTidy();
    }
    if (result.historySaveError) {
        qCCritical(lcModels, "Couldn't save history: %s", qUtf8Printable(*result.historySaveError));
        // The notice says what can still be undone; when nothing moved (the tidy could
        // not be put on record), the history is as it was and the failed files say why.
        if (tidiedAny)
            m_health->markHistoryNotSaved();
    } else {
        m_health->markHistorySaved();
    }
    if (!tidiedAny || kind != HistoryKind::automatic || !m_preferences->notifyAfterAutoTidy())
        return;
    // Planned moves are matched to history records by source path, so that the notifier gets only
    // moves that happened. With three planned and one failed, the set holds two paths and two
    // moves are passed on, in planned order, with the whole entry.
    QSet<QString> tidiedSources;
    for (const HistoryRecord &record : result.entry.records) {
        if (record.outcome.isTidied())
            tidiedSources.insert(record.from);
    }
    QList<PlannedMove> moves;
    for (const PlannedMove &move : result.moves) {
        if (tidiedSources.contains(move.source))
            moves.append(move);
    }
    m_services.notifier->notifyTidied(moves, result.entry);
}

void AppModel::windowPresenceChanged(const QString &identifier, bool visible)
{
    // Tests the main window, whichever window changed. After a hand-off, showing it sets the seen
    // flag and hiding it releases the hold; refreshAutoTidy then rescans if nothing else stands
    // against automatic tidying. Until it has been seen, hiding another window releases nothing.
    if (m_presence->isVisible(AppWindow::main)) {
        m_mainWindowSeenSinceHandOff = true;
    } else if (m_mainWindowSeenSinceHandOff) {
        m_holdsAutoTidyForReview = false;
        m_review->setShowsMenuBarTip(false);
    }
    refreshAutoTidy();
    if (visible)
        windowAppeared(identifier);
}

void AppModel::windowAppeared(const QString &identifier)
{
    // Identifiers other than these three need nothing on appearing.
    if (identifier == AppWindow::onboarding)
        m_onboarding->refresh();
    else if (identifier == AppWindow::suggestions)
        m_suggestions->markShown();
    else if (identifier == AppWindow::main)
        m_suggestions->requestIfDue();
}
