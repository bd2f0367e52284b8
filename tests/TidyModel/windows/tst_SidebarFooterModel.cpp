/*
 * Checks the summary shown in the sidebar footer: a status, a mode and the names of the watched
 * folders, derived from the preferences and the review. One table of cases runs through
 * SidebarFooterState::of() and then through a SidebarFooterModel that has to find the same values
 * for itself. Other tests cover the change signals, the watch switch, the settings link and the
 * names of the enum values. Preferences start out unloaded here, so a test calls load() before it
 * expects the switch to work.
 */
#include "TestEnvironment.h"

#include "FakeEngine.h"
#include "FakeSystemSettings.h"
#include "Preferences.h"
#include "ReviewAndPreferences.h"
#include "ReviewModel.h"
#include "ScanScheduler.h"
#include "SidebarFooterModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Status = SidebarFooterState::Status;
using Mode = SidebarFooterState::Mode;
using AccessMap = QHash<QString, FolderAccess>;

// Nothing in these tests creates the two folders. What the footer learns about their state comes
// from receiveAccess().
const QString downloads = u"/home/u/Downloads"_s;
const QString desktop = u"/home/u/Desktop"_s;

} // namespace

// Each test makes its own preferences and declares them before the model. Locals are destroyed in
// reverse order, so the model goes first and never refers to preferences that are gone.
class tst_SidebarFooterModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<ReviewAndPreferences> m_base;
    std::shared_ptr<FakeSystemSettings> m_settings;
    // The kinds of change announced by the preferences made in the current test, in order. Objects
    // from several makePreferences() calls all add to this one list.
    QList<Preference> m_reported;

    // Connects before the caller can run load(), so a change announced during loading would be
    // recorded as well. The lambda uses this object, which outlives the preferences made by the
    // tests.
    [[nodiscard]] std::unique_ptr<Preferences> makePreferences()
    {
        auto preferences = m_base->makePreferences();
        QObject::connect(&*preferences, &Preferences::preferenceChanged, [this](Preference kind) { m_reported.append(kind); });
        return preferences;
    }

    // Gives the review a scan outcome that carries folder access and no pending moves. A folder
    // left out of the map counts as having no problem.
    void receiveAccess(const AccessMap &access)
    {
        ScanOutcome outcome;
        outcome.plan.access = access;
        m_base->review.receive(outcome, true);
    }

private slots:
    void init()
    {
        m_base = std::make_unique<ReviewAndPreferences>(ReviewAndPreferences::Setup{
            .home = ReviewAndPreferences::Home::temporary, .preferences = ReviewAndPreferences::Prefs::none});
        m_settings = std::make_shared<FakeSystemSettings>();
        m_reported.clear();
    }

    void cleanup()
    {
        m_base.reset();
    }

    void state_data()
    {
        QTest::addColumn<bool>("watching");
        QTest::addColumn<bool>("autoTidy");
        QTest::addColumn<bool>("scanning");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<AccessMap>("unreadable");
        QTest::addColumn<Status>("status");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QStringList>("names");

        const QStringList both{downloads, desktop};
        const QStringList bothNames{u"Downloads"_s, u"Desktop"_s};
        QTest::addRow("watching, no scan") << true << false << false << both << AccessMap{} << Status::watching()
                                           << Mode::askFirst << bothNames;
        QTest::addRow("checking while a scan runs")
            << true << false << true << both << AccessMap{} << Status::checking() << Mode::askFirst << bothNames;
        // Being paused outranks a running scan: scanning is true here and the status is still
        // paused.
        QTest::addRow("paused, a scan running or not")
            << false << false << true << both << AccessMap{} << Status::paused() << Mode::askFirst << bothNames;
        QTest::addRow("Automatic") << true << true << false << both << AccessMap{} << Status::watching()
                                   << Mode::automatic << bothNames;
        // The two lists of names follow different rules. Those in the blocked status are sorted,
        // while the watched folders keep their stored order, here Downloads before Desktop.
        QTest::addRow("two folders denied, names sorted")
            << true << false << false << both
            << AccessMap{{downloads, FolderAccess::denied()}, {desktop, FolderAccess::denied()}}
            << Status::blocked({u"Desktop"_s, u"Downloads"_s}) << Mode::askFirst << bothNames;
        // A denied folder is looked at before anything else, so the status is blocked although
        // watching is off.
        QTest::addRow("denied folders block while paused too")
            << false << true << false << both << AccessMap{{desktop, FolderAccess::denied()}}
            << Status::blocked({u"Desktop"_s}) << Mode::automatic << bothNames;
        // The sort compares character codes: G is 71 and b is 98, so Gamma comes before beta,
        // where a sort that ignored case would put beta first. The scan running here does not
        // displace blocked either.
        QTest::addRow("capitals sort first")
            << true << false << true << QStringList{u"/x/beta"_s, u"/x/Gamma"_s}
            << AccessMap{{u"/x/beta"_s, FolderAccess::denied()}, {u"/x/Gamma"_s, FolderAccess::denied()}}
            << Status::blocked({u"Gamma"_s, u"beta"_s}) << Mode::askFirst << QStringList{u"beta"_s, u"Gamma"_s};
        // Only denied access blocks. With a folder that is merely missing, the status falls
        // through to the next rule, which is checking because a scan is running.
        QTest::addRow("a missing folder blocks nothing and is still listed")
            << true << false << true << QStringList{downloads, u"/home/u/Old"_s}
            << AccessMap{{u"/home/u/Old"_s, FolderAccess::missing()}} << Status::checking() << Mode::askFirst
            << QStringList{u"Downloads"_s, u"Old"_s};
        QTest::addRow("an otherwise unreadable folder blocks nothing")
            << false << false << false << both << AccessMap{{downloads, FolderAccess::unreadable(u"I/O error"_s)}}
            << Status::paused() << Mode::askFirst << bothNames;
        QTest::addRow("names in the stored order")
            << true << false << false << QStringList{desktop, downloads} << AccessMap{} << Status::watching()
            << Mode::askFirst << QStringList{u"Desktop"_s, u"Downloads"_s};
    }

    void state()
    {
        QFETCH(bool, watching);
        QFETCH(bool, autoTidy);
        QFETCH(bool, scanning);
        QFETCH(QStringList, folders);
        QFETCH(AccessMap, unreadable);
        QFETCH(Status, status);
        QFETCH(Mode, mode);
        QFETCH(QStringList, names);

        const SidebarFooterState expected{.status = status, .mode = mode, .watchedFolderNames = names};
        QCOMPARE(SidebarFooterState::of(watching, autoTidy, scanning, folders, unreadable), expected);
        // The status can be worked out on its own, without the folder list or the mode, and must
        // agree with the one inside the full state.
        QCOMPARE(SidebarFooterState::Status::of(watching, scanning, unreadable), status);

        // The model applies the same rules to what it reads.
        const auto preferences = makePreferences();
        preferences->load();
        preferences->setWatchedFolders(folders);
        preferences->setWatching(watching);
        preferences->setAutoTidy(autoTidy);
        receiveAccess(unreadable);
        m_base->review.scheduler().setScanning(scanning);
        // Built after everything has been set, so the state has to come from reading current
        // values and not from signals. notifiesWhenTheStateChanges() covers the signals.
        const SidebarFooterModel model(*preferences, m_base->review, m_settings);
        QCOMPARE(model.state(), expected);
    }

    void isWatching_data()
    {
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("isWatching");
        QTest::addRow("watching") << Status::watching() << true;
        // A running scan counts as watching, while a blocked folder does not, whether or not the
        // watch switch is on.
        QTest::addRow("checking") << Status::checking() << true;
        QTest::addRow("paused") << Status::paused() << false;
        QTest::addRow("blocked") << Status::blocked({u"Desktop"_s}) << false;
    }

    void isWatching()
    {
        QFETCH(Status, status);
        QFETCH(bool, isWatching);
        QCOMPARE(status.isWatching(), isWatching);
    }

    // Each step that alters the state must signal exactly once. The running count therefore also
    // catches a step that signals twice or one that signals without a change.
    void notifiesWhenTheStateChanges()
    {
        const auto preferences = makePreferences();
        preferences->load();
        preferences->setWatchedFolders({downloads, desktop});
        const SidebarFooterModel model(*preferences, m_base->review, m_settings);
        QSignalSpy changed(&model, &SidebarFooterModel::stateChanged);

        m_base->review.scheduler().setScanning(true);
        QCOMPARE(model.state().status, Status::checking());
        QCOMPARE(changed.count(), 1);
        m_base->review.scheduler().setScanning(false);
        QCOMPARE(model.state().status, Status::watching());
        QCOMPARE(changed.count(), 2);

        receiveAccess({{desktop, FolderAccess::denied()}, {downloads, FolderAccess::ok()}});
        QCOMPARE(model.state().status, Status::blocked({u"Desktop"_s}));
        QCOMPARE(changed.count(), 3);

        // Review's folders change, the footer's state does not.
        receiveAccess({{desktop, FolderAccess::denied()}, {downloads, FolderAccess::missing()}});
        // Downloads went from ok to missing, and neither of these blocks. The status is still
        // blocked by Desktop alone, so nothing is signalled.
        QCOMPARE(changed.count(), 3);

        preferences->setAutoTidy(true);
        QCOMPARE(toString(model.state().mode), toString(Mode::automatic));
        QCOMPARE(changed.count(), 4);
        preferences->setWatchedFolders({desktop});
        QCOMPARE(model.state().watchedFolderNames, QStringList{u"Desktop"_s});
        QCOMPARE(changed.count(), 5);
    }

    void toggleWatchingWaitsForTheLoad()
    {
        const auto preferences = makePreferences();
        SidebarFooterModel model(*preferences, m_base->review, m_settings);
        QSignalSpy loaded(&model, &SidebarFooterModel::isLoadedChanged);
        QVERIFY(!model.isLoaded());

        model.toggleWatching();
        // The toggle had no effect: the value is still the default, no change was announced, and
        // no file was written. A write at this point would reach the file before load() had read
        // it.
        QVERIFY(preferences->watching());
        QVERIFY(m_reported.isEmpty());
        QVERIFY(!QFile::exists(m_base->dir.filePath(u"prefs.json"_s)));

        preferences->load();
        QVERIFY(model.isLoaded());
        QCOMPARE(loaded.count(), 1);
    }

    void toggleWatchingPausesAndResumes()
    {
        auto preferences = makePreferences();
        preferences->load();
        SidebarFooterModel model(*preferences, m_base->review, m_settings);
        QSignalSpy changed(&model, &SidebarFooterModel::stateChanged);

        model.toggleWatching();
        QCOMPARE(model.state().status, Status::paused());
        QCOMPARE(m_reported, QList<Preference>{Preference::watching});
        QCOMPARE(changed.count(), 1);
        {
            // Brings the change into the stored settings, so that the second set of preferences
            // made below finds the paused state when it loads.
            preferences->store().defaults->sync();
            const auto stored = makePreferences();
            stored->load();
            QVERIFY(!stored->watching());
        }

        model.toggleWatching();
        QCOMPARE(model.state().status, Status::watching());
        // Exactly two entries, one for each toggle. The second set of preferences reports to the
        // same list, so this also shows that loading announces no change.
        QCOMPARE(m_reported, (QList<Preference>{Preference::watching, Preference::watching}));
        QCOMPARE(changed.count(), 2);
    }

    // The link works on preferences that were never loaded, unlike toggleWatching(), which waits
    // for the load.
    void opensTheFolderAccessSettings()
    {
        const auto preferences = makePreferences();
        SidebarFooterModel model(*preferences, m_base->review, m_settings);
        model.openFolderAccessSettings();
        QCOMPARE(m_settings->opened, QStringList{u"filesAndFolders"_s});
    }

    // Takes each value of both enums to its name and back. The match is exact: Paused with a
    // capital letter gives no value, although Kind::paused exists.
    void namesReadBack()
    {
        using Kind = Status::Kind;
        for (const Kind kind : {Kind::blocked, Kind::watching, Kind::checking, Kind::paused})
            QCOMPARE(enumFromString<SidebarFooterState::Status::Kind>(toString(kind)), std::optional(kind));
        for (const Mode mode : {Mode::askFirst, Mode::automatic})
            QCOMPARE(enumFromString<SidebarFooterState::Mode>(toString(mode)), std::optional(mode));
        QCOMPARE(enumFromString<SidebarFooterState::Status::Kind>(u"Paused"_s), std::nullopt);
    }
};

ZIRU_TEST_MAIN(tst_SidebarFooterModel)
#include "tst_SidebarFooterModel.moc"
