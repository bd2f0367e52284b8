// The popup's Qt Quick Tests run against the real popover model and Automatic switch,
// built on the fake engine, handed to QML as the singleton Fixture of Ziru.Testing.
// Each test starts with reset(), which builds every model afresh.

#include "ScreenTestSetup.h"

#include "ViewTexts.h"

#include "AutomaticModeSwitch.h"
#include "DataHealth.h"
#include "FakeActivationPolicy.h"
#include "FakeEngine.h"
#include "FakeSystemSettings.h"
#include "HistoryFixtures.h"
#include "HistoryModel.h"
#include "Navigation.h"
#include "PopoverModel.h"
#include "Preferences.h"
#include "ReviewFixtures.h"
#include "ReviewModel.h"
#include "WindowPresence.h"

#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ReviewFixtures;

namespace {

// Builds the popup's models around a fake engine and lets QML tests steer them and read back what
// happened. PopupTestControl::reset() replaces the whole set and has to come first, since calls
// such as receive() reach straight into it. receive() then feeds a scan to the review model, and
// tidied() puts a finished tidy into the history. Tidies and undos can be left waiting in the
// engine and answered later through the release calls. The clock given to the models is this
// constant, so due times and history dates do not shift between runs.
const QDateTime fixedNow(QDate(2026, 6, 10), QTime(12, 0), QTimeZone::utc());

// Every model the popup reads, wired as the application wires them.
struct Models
{
    // Members are built from top to bottom and destroyed in reverse, so each must stand below what
    // it is given: review takes engine, and history takes engine, review and health.
    QTemporaryDir dir;
    FakeEngine engine;
    ReviewModel review{engine, locations()};
    DataHealth health;
    HistoryModel history{engine, review, health, locations(), QTimeZone::utc(), [] { return fixedNow; }};
    Navigation navigation;
    WindowPresence presence{std::make_shared<FakeActivationPolicy>()};
    std::shared_ptr<FakeSystemSettings> settings = std::make_shared<FakeSystemSettings>();
    // These three stay empty until reset() fills them in this order, because the switch refers to
    // the preferences and the popover to both. Being last, they are also destroyed before the
    // models they refer to.
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<AutomaticModeSwitch> automatic;
    std::unique_ptr<PopoverModel> popover;
};

} // namespace

// One object stays registered with QML while the models behind it are exchanged, and modelsChanged
// tells bindings to fetch the new pointers. Properties without a notify signal, such as undoCalls
// and openedWindows, do not update a binding, so a test has to read them again. The three model
// getters return null while no set exists; getters such as autoTidy() and undoCalls() need one.
class PopupTestControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PopoverModel *popover READ popover NOTIFY modelsChanged)
    Q_PROPERTY(AutomaticModeSwitch *automatic READ automatic NOTIFY modelsChanged)
    Q_PROPERTY(DataHealth *health READ health NOTIFY modelsChanged)
    Q_PROPERTY(QStringList openedWindows READ openedWindows)
    Q_PROPERTY(QStringList openedSettings READ openedSettings)
    Q_PROPERTY(bool autoTidy READ autoTidy)
    Q_PROPERTY(int undoCalls READ undoCalls)
    Q_PROPERTY(int tidyCalls READ tidyCalls)
    Q_PROPERTY(QVariant screen READ screen)
    // Where the screenshot pass writes its pictures; empty (the usual) skips it.
    Q_PROPERTY(QString screenshotFolder READ screenshotFolder CONSTANT)

public:
    [[nodiscard]] PopoverModel *popover() const { return m_models ? m_models->popover.get() : nullptr; }
    [[nodiscard]] AutomaticModeSwitch *automatic() const { return m_models ? m_models->automatic.get() : nullptr; }
    [[nodiscard]] DataHealth *health() const { return m_models ? &m_models->health : nullptr; }
    [[nodiscard]] QStringList openedWindows() const { return m_opened; }
    [[nodiscard]] QStringList openedSettings() const { return m_models->settings->opened; }
    [[nodiscard]] bool autoTidy() const { return m_models->preferences->autoTidy(); }
    [[nodiscard]] int undoCalls() const { return int(m_models->engine.undos.size()); }
    [[nodiscard]] int tidyCalls() const { return int(m_models->engine.tidies.size()); }
    [[nodiscard]] QVariant screen() const { return m_models->navigation.screenValue(); }
    [[nodiscard]] QString screenshotFolder() const { return qEnvironmentVariable("ZIRU_SCREENSHOTS"); }

    // Setup keys: loaded, setupDone, watching, autoTidy (Booleans, true but the last),
    // folders (names under the home folder), denied (names of folders access is refused to).
    Q_INVOKABLE void reset(const QVariantMap &setup = {})
    {
        // This list lives outside Models, so it would otherwise carry over from the test before.
        m_opened.clear();
        m_models = std::make_unique<Models>();
        Models &m = *m_models;
        m.preferences = std::make_unique<Preferences>(preferencesStore(m.dir));
        // With loaded false only load() is skipped; the setters below still run.
        if (setup.value(u"loaded"_s, true).toBool())
            m.preferences->load();
        OnboardingProgress progress;
        // With setupDone false the onboarding stands at its folders step, not at its start.
        progress.stage = setup.value(u"setupDone"_s, true).toBool() ? OnboardingProgress::Stage::completed
                                                                     : OnboardingProgress::Stage::folders;
        m.preferences->setOnboarding(progress);
        QStringList folders;
        for (const QString &name : setup.value(u"folders"_s, QStringList{u"Downloads"_s}).toStringList())
            folders.append(home + u'/' + name);
        m.preferences->setWatchedFolders(folders);
        m.preferences->setWatching(setup.value(u"watching"_s, true).toBool());
        m.preferences->setAutoTidy(setup.value(u"autoTidy"_s, false).toBool());
        // Both lists are kept for receive(), so a denied folder has no effect before a scan is
        // delivered.
        m_folders = folders;
        m_denied = setup.value(u"denied"_s).toStringList();

        // The callbacks hold a reference to the set itself. That stays valid because the set is on
        // the heap and owns the switch, so the switch cannot outlive it.
        m.automatic = std::make_unique<AutomaticModeSwitch>(
            *m.preferences, [&m] { return m.review.automaticDue(); },
            [&m] { return m.presence.isVisible(AppWindow::onboarding); }, [] { return fixedNow; });
        m.popover = std::make_unique<PopoverModel>(*m.preferences, m.review, m.history, m.navigation, m.presence,
                                                   m.settings, *m.automatic);
        // The sender belongs to the set, so this connection ends with it and repeated resets do
        // not record a window twice.
        QObject::connect(&m.presence, &WindowPresence::openRequested,
                         [this](const QString &identifier) { m_opened.append(identifier); });
        QObject::connect(&m.review, &ReviewModel::planReceived, m.automatic.get(), [&m] { m.automatic->planReceived(); });
        m.review.setScanRequest(ScanRequest{});
        // By default a tidy is answered at once with a result for the moves it was given.
        // holdTidies() removes this answer, and only the next reset() brings it back.
        m.engine.answerTidy = [](const FakeEngine::TidyArguments &arguments) {
            return std::optional(result(arguments.moves));
        };
        // Emitted last, so that QML reading the properties again finds the popover and the switch
        // already made.
        Q_EMIT modelsChanged();
    }

    // A scan finds `files` documents and `trash` files for the Trash waiting, the first
    // `due` of them past their automatic wait. With `groups` above 1 the documents are
    // spread over that many destinations. An empty scan still counts as the first scan.
    Q_INVOKABLE void receive(int files, int due = 0, int trash = 0, int groups = 1)
    {
        Models &m = *m_models;
        QList<PlannedMove> moves;
        for (int i = 0; i < files; ++i) {
            // With five files and three groups the numbers run 0, 1, 2, 0, 1, which gives
            // Documents, Group 1, Group 2, Documents, Group 1. The lower bound of 1 avoids a
            // division by zero.
            const int group = i % std::max(1, groups);
            moves.append(folderMove(downloads, u"Report %1.pdf"_s.arg(i + 1), group == 0 ? u"Documents"_s
                                                                                        : u"Group %1"_s.arg(group)));
        }
        for (int i = 0; i < trash; ++i)
            moves.append(trashMove(downloads, u"Old %1.zip"_s.arg(i + 1)));
        ScanOutcome scanned = outcome(moves, m_folders);
        for (const QString &name : std::as_const(m_denied))
            scanned.plan.access.insert(home + u'/' + name, FolderAccess::denied());
        // The count runs over documents first and then Trash files. With 2 documents, 2 Trash
        // files and due 3, both documents and the first archive were due a minute ago, and the
        // last archive is due in ten minutes.
        for (int i = 0; i < moves.size(); ++i)
            scanned.automaticDue.insert(moves.at(i).source, i < due ? fixedNow.addSecs(-60) : fixedNow.addSecs(600));
        m.review.receive(scanned, true);
    }

    // One tidy of `files` files in the history, named by the engine as its undo target
    // with `availability` ("all", "some", "none") of its files; `kind` a history kind name.
    Q_INVOKABLE void tidied(int files, const QString &availability = u"all"_s, const QString &kind = u"reviewed"_s,
                            bool trashOnly = false)
    {
        Models &m = *m_models;
        QList<HistoryRecord> records;
        for (int i = 0; i < files; ++i) {
            const QString from = u"%1/f%2.pdf"_s.arg(downloads).arg(i);
            records.append(trashOnly ? HistoryFixtures::trashed(from, u"%1/.Trash/f%2.pdf"_s.arg(home).arg(i))
                                     : HistoryFixtures::moved(from, u"%1/Documents/f%2.pdf"_s.arg(downloads).arg(i)));
        }
        const HistoryEntry entry = HistoryFixtures::entry(tidyDate(), records, historyKindFromString(kind));
        // An unknown availability counts as "all". "some" offers half, rounded down but at least
        // one: 2 of 5 files, or 1 of 1.
        UndoAvailability offer = UndoAvailability::all(files);
        if (availability == "some"_L1)
            offer = UndoAvailability::some(std::max(1, files / 2), files);
        else if (availability == "none"_L1)
            offer = UndoAvailability::none();
        const UndoTarget target{.entryID = entry.id, .availability = offer};
        // Set before the entries are replaced, so that a question about the undo target from then
        // on gets this entry's id. A second call to tidied() replaces both the target and the
        // history's single entry.
        m.engine.answerLatestUndoTarget = [target] { return std::optional(target); };
        m.history.replaceEntries({entry});
    }

    // When the last tidy happened.
    Q_INVOKABLE QDateTime tidyDate() const { return fixedNow.addSecs(-300); }

    // Undos wait until releaseUndo.
    Q_INVOKABLE void holdUndos() { m_models->engine.answerUndo = nullptr; }
    // Answers the waiting undo: `restored` files back, `left` not.
    Q_INVOKABLE bool releaseUndo(int restored, int left)
    {
        Models &m = *m_models;
        // Only the newest undo is answered, and only once. False tells the test that there was
        // none waiting.
        if (m.engine.undos.isEmpty() || m.engine.undos.last()->isReleased())
            return false;
        m.engine.undos.last()->release(std::optional(outcomeOf(restored, left)));
        return true;
    }
    // Every undo answers at once: `restored` files back, `left` not.
    Q_INVOKABLE void undoAnswers(int restored, int left)
    {
        m_models->engine.answerUndo = [restored, left](const QUuid &) {
            return std::optional(outcomeOf(restored, left));
        };
    }

    // One notice of the stored data, by what went wrong: "migrationIncomplete",
    // "legacyLeftUntouched", "rulesUnreadable", "historyNewer" (at launch), "rulesReadOnly",
    // "rulesFailed" (a rule save) or "historyNotSaved".
    Q_INVOKABLE bool raiseNotice(const QString &what)
    {
        // Problems found at launch go through setLaunchProblem, failed saves through setters of
        // their own; setRulesSaveIssue takes true for read-only rules and false for a save that
        // failed. An unknown name returns false, so a test can catch a misspelling.
        DataHealth &health = m_models->health;
        if (what == "migrationIncomplete"_L1)
            health.setLaunchProblem(LaunchProblem::migrationIncomplete());
        else if (what == "legacyLeftUntouched"_L1)
            health.setLaunchProblem(LaunchProblem::legacyDataLeftUntouched(3));
        else if (what == "rulesUnreadable"_L1)
            health.setLaunchProblem(LaunchProblem::rules(StoreLoadIssue::unreadable(home + u"/rules.damaged.json"_s)));
        else if (what == "historyNewer"_L1)
            health.setLaunchProblem(LaunchProblem::history(StoreLoadIssue::newerVersion(9)));
        else if (what == "rulesReadOnly"_L1)
            health.setRulesSaveIssue(true);
        else if (what == "rulesFailed"_L1)
            health.setRulesSaveIssue(false);
        else if (what == "historyNotSaved"_L1)
            health.markHistoryNotSaved();
        else
            return false;
        return true;
    }

    // Puts the failure straight into the review model, without running a tidy. The reason is
    // always a busy file; only the count varies.
    Q_INVOKABLE void fail(int count)
    {
        m_models->review.setFailure(FailureSummary{.count = count, .reason = FailureReason::of(FailureReason::Kind::fileBusy)});
    }
    // Tidies wait until releaseTidy.
    Q_INVOKABLE void holdTidies() { m_models->engine.answerTidy = nullptr; }
    // Answers the newest tidy with a result for exactly the moves it was asked to make. Returns
    // false if there is none or it was already answered.
    Q_INVOKABLE bool releaseTidy()
    {
        Models &m = *m_models;
        if (m.engine.tidies.isEmpty() || m.engine.tidies.last()->isReleased())
            return false;
        m.engine.tidies.last()->release(std::optional(result(m.engine.tidies.last()->arguments().moves)));
        return true;
    }
    Q_INVOKABLE void setWatching(bool on) { m_models->preferences->setWatching(on); }
    Q_INVOKABLE void selectNone() { m_models->review.selectNone(); }
    Q_INVOKABLE void raiseAutomaticQuestion(const QString &origin)
    {
        // An origin name that is not recognised counts as the popover.
        m_models->automatic->request(true, enumFromString<AutomaticOrigin>(origin).value_or(AutomaticOrigin::popover));
    }
    Q_INVOKABLE bool hasAutomaticQuestion() const { return m_models->automatic->question().has_value(); }
    Q_INVOKABLE int waitingCount() const { return int(m_models->review.pending().size()); }
    Q_INVOKABLE bool hasConfirmation() const { return m_models->review.confirmation().has_value(); }

Q_SIGNALS:
    void modelsChanged();

private:
    // Restored files are only a number, while each file left behind needs an entry with a reason.
    // The index keeps the paths distinct: outcomeOf(2, 1) reports 2 restored and "/left/0" as
    // busy.
    static UndoOutcome outcomeOf(int restored, int left)
    {
        UndoReport report{.restored = restored};
        for (int i = 0; i < left; ++i)
            report.notRestored.insert(u"/left/%1"_s.arg(i), FailureReason::of(FailureReason::Kind::fileBusy));
        return UndoOutcome{.report = report};
    }

    std::unique_ptr<Models> m_models;
    QStringList m_opened;
    // Full paths, unlike m_denied, which holds bare names that receive() completes with the home
    // folder.
    QStringList m_folders;
    QStringList m_denied;
};

// Owns the control as a member, so one instance serves as the QML singleton for as long as the
// fixture lives.
class PopupFixture : public ScreenTestSetup
{
    Q_OBJECT

protected:
    void prepareModels(QQmlEngine &engine) override
    {
        QGuiApplication::setApplicationDisplayName(u"Ziru"_s);
        ViewTexts::installTranslations(*QCoreApplication::instance());
        // Builds a first set with the default setup, so bindings evaluated before a test's own
        // reset() already find models.
        m_control.reset();
        qmlRegisterSingletonInstance("Ziru.Testing", 1, 0, "Fixture", &m_control);
        // When an engine goes, the set it used is replaced, so later tests do not start with its
        // leftovers. Naming m_control as the context ends the connection if the control is
        // destroyed first.
        QObject::connect(&engine, &QObject::destroyed, &m_control, [this] { m_control.reset(); });
    }

private:
    PopupTestControl m_control;
};

QUICK_TEST_MAIN_WITH_SETUP(PopupScreens, PopupFixture)

#include "PopupFixture.moc"
