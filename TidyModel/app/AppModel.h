#pragma once

#include "AppServices.h"
#include "AutomaticModeSwitch.h"
#include "DataHealth.h"
#include "text/EnumText.h"
#include "HistoryModel.h"
#include "LegacyDataMigrator.h"
#include "Navigation.h"
#include "OnboardingModel.h"
#include "PlanSuggestionModel.h"
#include "PopoverModel.h"
#include "Preferences.h"
#include "PreferencesStore.h"
#include "ReviewModel.h"
#include "RuleBook.h"
#include "RuleStore.h"
#include "SettingsModel.h"
#include "SidebarFooterModel.h"
#include "SidebarModel.h"
#include "SuggestionsModel.h"
#include "UndoSuggestionModel.h"
#include "UpdatesModel.h"
#include "WindowPresence.h"

#include "engine/TidyEngine.h"
#include "fs/OwnChangeLog.h"
#include "fs/TidyLocations.h"
#include "fs/Trashing.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace AppModelEnums {
Q_NAMESPACE

enum class AppPhase { idle, starting, started };
Q_ENUM_NS(AppPhase)

} // namespace AppModelEnums

// Everything the application model reads from the machine, so that tests can point
// it at temporary folders and fake services.
struct AppEnvironment
{
    TidyLocations locations = {};
    // The prototype's data folder.
    QString legacyDataFolder = {};
    // The user-defaults domain's file.
    QString preferencesFile = {};
    // None: the domain cannot be read as a whole.
    std::optional<QString> domainName = PreferencesStore::applicationDomain;
    // None: the system trash.
    std::shared_ptr<const Trashing> trash = {};
    AppServices services = {};
    // The application's clock; the engine and most models read the system clock.
    std::function<QDateTime()> now = {};
    // The date a scan plans for: the system clock unless a test moves it, since a
    // file's added date (its change time) cannot be set back.
    std::function<QDateTime()> scanClock = {};

    // The running user's folders and files, the system trash and the system clock.
    [[nodiscard]] static AppEnvironment standard(AppServices services);
};

// How far the launch has got; never goes back.
using AppModelEnums::AppPhase;

// The composition root: creates and owns the engine, the stores and every model,
// wires their change callbacks to its handlers (each holding the application model
// weakly), and runs the launch. The views observe the models it holds, never the
// application model itself. Main thread only.
class AppModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the program creates the application model")
    Q_PROPERTY(Preferences *preferences READ preferences CONSTANT)
    Q_PROPERTY(RuleBook *rules READ rules CONSTANT)
    Q_PROPERTY(ReviewModel *review READ review CONSTANT)
    Q_PROPERTY(HistoryModel *history READ history CONSTANT)
    Q_PROPERTY(Navigation *navigation READ navigation CONSTANT)
    Q_PROPERTY(DataHealth *health READ health CONSTANT)
    Q_PROPERTY(WindowPresence *presence READ presence CONSTANT)
    Q_PROPERTY(SidebarFooterModel *sidebarFooter READ sidebarFooter CONSTANT)
    Q_PROPERTY(SidebarModel *sidebar READ sidebar CONSTANT)
    Q_PROPERTY(PopoverModel *popover READ popover CONSTANT)
    Q_PROPERTY(SettingsModel *settings READ settings CONSTANT)
    Q_PROPERTY(OnboardingModel *onboarding READ onboarding CONSTANT)
    Q_PROPERTY(SuggestionsModel *suggestions READ suggestions CONSTANT)
    Q_PROPERTY(AutomaticModeSwitch *automatic READ automatic CONSTANT)
    Q_PROPERTY(UndoSuggestionModel *undoSuggestion READ undoSuggestion CONSTANT)
    Q_PROPERTY(PlanSuggestionModel *planSuggestions READ planSuggestions CONSTANT)
    Q_PROPERTY(UpdatesModel *updates READ updates CONSTANT)
    Q_PROPERTY(AppModelEnums::AppPhase phase READ phase NOTIFY phaseChanged)

public:
    using Phase = AppPhase;

    // A rescan asked for by a change of settings or rules waits this long, so that a
    // burst of changes gives one scan.
    static constexpr std::chrono::milliseconds settleDelay{200};

    // Reads no stored file: every read happens in `start`.
    explicit AppModel(AppEnvironment environment, QObject *parent = nullptr);
    ~AppModel() override;

    [[nodiscard]] Preferences *preferences() const { return m_preferences.get(); }
    [[nodiscard]] RuleBook *rules() const { return m_rules.get(); }
    [[nodiscard]] ReviewModel *review() const { return m_review.get(); }
    [[nodiscard]] HistoryModel *history() const { return m_history.get(); }
    [[nodiscard]] Navigation *navigation() const { return m_navigation.get(); }
    [[nodiscard]] DataHealth *health() const { return m_health.get(); }
    [[nodiscard]] WindowPresence *presence() const { return m_presence.get(); }
    [[nodiscard]] SidebarFooterModel *sidebarFooter() const { return m_sidebarFooter.get(); }
    [[nodiscard]] SidebarModel *sidebar() const { return m_sidebar.get(); }
    [[nodiscard]] PopoverModel *popover() const { return m_popover.get(); }
    [[nodiscard]] SettingsModel *settings() const { return m_settings.get(); }
    [[nodiscard]] OnboardingModel *onboarding() const { return m_onboarding.get(); }
    [[nodiscard]] SuggestionsModel *suggestions() const { return m_suggestions.get(); }
    [[nodiscard]] AutomaticModeSwitch *automatic() const { return m_automatic.get(); }
    [[nodiscard]] UndoSuggestionModel *undoSuggestion() const { return m_undoSuggestion.get(); }
    [[nodiscard]] PlanSuggestionModel *planSuggestions() const { return m_planSuggestions.get(); }
    [[nodiscard]] UpdatesModel *updates() const { return m_updates.get(); }

    [[nodiscard]] const TidyLocations &locations() const { return m_locations; }
    [[nodiscard]] const AppServices &services() const { return m_services; }
    [[nodiscard]] TidyEngine &engine() const { return *m_engine; }
    [[nodiscard]] const PreferencesStore &preferenceStore() const { return m_preferenceStore; }

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] bool migrationAllowsAutoTidy() const { return m_migrationAllowsAutoTidy; }
    [[nodiscard]] const std::optional<StoreLoadIssue> &historyLoadIssue() const { return m_historyLoadIssue; }
    [[nodiscard]] bool holdsAutoTidyForReview() const { return m_holdsAutoTidyForReview; }
    [[nodiscard]] bool mainWindowSeenSinceHandOff() const { return m_mainWindowSeenSinceHandOff; }

    // Brings the stored data in and runs the first scan. Once: a second call returns at
    // once, without waiting for the first.
    QCoro::Task<> start();
    // Undoes the entries a notification's Undo carried and says how many files came back.
    QCoro::Task<> undoFromNotification(QList<QUuid> ids);

    // Rebuilds the scan request and the automatic-tidy pause and gives both to Review.
    // Starts no scan.
    void scanRequest();
    // Starts, restarts or stops folder watching.
    void updateWatching();
    // Once started: rebuilds the request, and rescans, when the automatic-tidy
    // decision changed.
    void refreshAutoTidy();
    // Onboarding has reached its preview step.
    [[nodiscard]] bool scansAllowed() const;
    [[nodiscard]] bool autoTidyEligible() const;
    [[nodiscard]] std::optional<AutoTidyPause> autoTidyPause() const;
    // The user is in the middle of something an update alert must not interrupt.
    [[nodiscard]] bool isBusy() const;

    // The launch notice for this report and the rules' issue; logs the issue it reports.
    [[nodiscard]] std::optional<LaunchProblem> launchProblem(const MigrationReport &report,
                                                             const std::optional<RuleStore::Issue> &rulesIssue) const;
    static void logMigrationReport(const MigrationReport &report);

    // The handlers installed in the models, in the order they are installed.
    void preferenceChanged(Preference preference);
    void rulesChanged();
    void historyChanged();
    void rulesFallbackEnded();
    void tidied(const TidyResult &result, HistoryKind kind);
    void planReceived();
    void foldersProbed();
    // Starts the hold: no automatic tidy until the user has looked at the handed-over files.
    void reviewHandedOff();
    void windowPresenceChanged(const QString &identifier, bool visible);
    void windowAppeared(const QString &identifier);

Q_SIGNALS:
    void phaseChanged();

private:
    void installCallbacks();
    [[nodiscard]] BusyTest busyTest();
    [[nodiscard]] bool automaticDecision() const;
    void rescan(std::chrono::milliseconds delay);

    // Kept before the engine and the review model, which both hold it.
    const std::shared_ptr<const OwnChangeLog> m_ownChanges;
    const TidyLocations m_locations;
    const AppServices m_services;
    const std::function<QDateTime()> m_now;

    bool m_migrationAllowsAutoTidy = true;
    std::optional<StoreLoadIssue> m_historyLoadIssue;
    Phase m_phase = Phase::idle;
    bool m_holdsAutoTidyForReview = false;
    bool m_mainWindowSeenSinceHandOff = false;

    // In the order of construction; each may hold the ones above it, so they go in
    // the reverse order.
    PreferencesStore m_preferenceStore;
    std::unique_ptr<DataHealth> m_health;
    std::unique_ptr<TidyEngine> m_engine;
    std::shared_ptr<RuleStore> m_ruleStore;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<ReviewModel> m_review;
    std::unique_ptr<RuleBook> m_rules;
    std::unique_ptr<HistoryModel> m_history;
    std::unique_ptr<Navigation> m_navigation;
    std::unique_ptr<SidebarFooterModel> m_sidebarFooter;
    std::unique_ptr<SidebarModel> m_sidebar;
    std::unique_ptr<WindowPresence> m_presence;
    std::unique_ptr<AutomaticModeSwitch> m_automatic;
    std::unique_ptr<PopoverModel> m_popover;
    std::unique_ptr<SettingsModel> m_settings;
    std::unique_ptr<UpdatesModel> m_updates;
    std::unique_ptr<OnboardingModel> m_onboarding;
    std::unique_ptr<SuggestionsModel> m_suggestions;
    std::unique_ptr<UndoSuggestionModel> m_undoSuggestion;
    std::unique_ptr<PlanSuggestionModel> m_planSuggestions;
    std::unique_ptr<LegacyDataMigrator> m_migrator;
};
