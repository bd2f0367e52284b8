/*
 * Drives the sidebar model from both ends and checks that they agree. Some tests act through the
 * sidebar, by selecting a row key or showing a screen or folder, and then read the navigation and
 * review models; others change those models, the rules or the preferences and read the sidebar's
 * selection, rows, counts and signals. A row is named by a text key, either a screen such as
 * "rules" or "folder:" followed by the full path. A fresh set of models is built for every test,
 * and badge texts depend on the default locale, which is pinned before the first test.
 */
#include "TestEnvironment.h"

#include "ReviewFixtures.h"
#include "SidebarModel.h"
#include "WiredModels.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString desktop = ReviewFixtures::desktop;
const QString downloads = ReviewFixtures::downloads;
// Ends in the same folder name as downloads, so the two rows share a title and only the full path
// can tell them apart.
const QString otherDownloads = u"/media/archive/old/Downloads"_s;

// Turns counts per folder into an outcome with that many planned moves: {{downloads, 3}} gives
// File 1.pdf, File 2.pdf and File 3.pdf, all from Downloads. The hash is walked in no fixed order,
// so tests may rely on the counts but not on the order of the moves. A count of zero adds no move.
ScanOutcome waiting(const QHash<QString, int> &counts)
{
    QList<PlannedMove> moves;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        for (int i = 1; i <= it.value(); ++i)
            moves.append(ReviewFixtures::folderMove(it.key(), u"File %1.pdf"_s.arg(i), u"Documents"_s));
    }
    // Both folders are passed whatever the counts name, so the folder list stays the same between
    // outcomes that differ only in their moves.
    return ReviewFixtures::outcome(moves, {desktop, downloads});
}

} // namespace

class tst_SidebarModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<WiredModels> m_models;
    // Built from objects that m_models owns, so it is declared after them: members are destroyed
    // in reverse order, and the sidebar goes first.
    std::unique_ptr<SidebarModel> m_sidebar;

    // Valid only between init and cleanup, since the pointer is dereferenced unchecked.
    SidebarModel &sidebar() { return *m_sidebar; }

private slots:
    // The expected badges, such as "1,234", use US grouping. Without a fixed default they would
    // depend on the machine that runs the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Runs before each test function and before each data row, so no filter, screen or count
    // carries over from one row to the next.
    void init()
    {
        m_models = std::make_unique<WiredModels>(QDateTime::currentDateTimeUtc());
        // Set before the sidebar exists, so it starts out with these two rows in this order:
        // Desktop at index 0, Downloads at index 1.
        m_models->preferences->setWatchedFolders({desktop, downloads});
        m_sidebar = std::make_unique<SidebarModel>(m_models->navigation, *m_models->review, *m_models->rules,
                                                   *m_models->preferences);
    }

    void cleanup()
    {
        // The sidebar was built from the models, so it has to go before them.
        m_sidebar.reset();
        m_models.reset();
    }

    // What the list shows selected, for every screen and folder filter.
    void selection_data()
    {
        QTest::addColumn<std::optional<Screen>>("screen");
        QTest::addColumn<std::optional<QString>>("filter");
        QTest::addColumn<QString>("selected");

        // Empty optionals are written with their full type because QTest matches each streamed
        // value against its column's type; a bare std::nullopt would not fit.
        QTest::addRow("no screen counts as Review") << std::optional<Screen>() << std::optional<QString>() << u"review"_s;
        QTest::addRow("Review") << std::optional(Screen::review) << std::optional<QString>() << u"review"_s;
        QTest::addRow("Review filtered to a folder: the folder's row")
            << std::optional(Screen::review) << std::optional(downloads) << u"folder:"_s + downloads;
        QTest::addRow("no screen with a filter: the folder's row")
            << std::optional<Screen>() << std::optional(desktop) << u"folder:"_s + desktop;
        // The filter stays set in the review model while another screen is shown. It just plays no
        // part in the selection until Review is back.
        QTest::addRow("Rules, whatever Review's filter")
            << std::optional(Screen::rules) << std::optional(downloads) << u"rules"_s;
        QTest::addRow("History") << std::optional(Screen::history) << std::optional<QString>() << u"history"_s;
        QTest::addRow("Settings") << std::optional(Screen::settings) << std::optional(desktop) << u"settings"_s;
        QTest::addRow("a filter on a folder no longer watched selects no visible row")
            << std::optional(Screen::review) << std::optional(u"/gone/Photos"_s) << u"folder:/gone/Photos"_s;
    }

    void selection()
    {
        QFETCH(std::optional<Screen>, screen);
        QFETCH(std::optional<QString>, filter);
        QFETCH(QString, selected);

        m_models->review->applyFolderFilter(filter);
        m_models->navigation.setScreen(screen);
        QCOMPARE(sidebar().selection(), selected);
        // Parsing a key and writing it again must give the same text. A key that selectionFor
        // cannot read passes, so this binds only those it accepts.
        QVERIFY(!SidebarModel::selectionFor(selected)
                 || SidebarModel::key(*SidebarModel::selectionFor(selected)) == selected);
    }

    // Choosing a row, starting from Settings with Review filtered to Desktop.
    void select_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<std::optional<Screen>>("screen");
        QTest::addColumn<std::optional<QString>>("filter");

        QTest::addRow("a screen clears the filter") << u"rules"_s << std::optional(Screen::rules) << std::optional<QString>();
        QTest::addRow("Review clears the filter") << u"review"_s << std::optional(Screen::review) << std::optional<QString>();
        QTest::addRow("a folder shows Review filtered to it")
            << u"folder:"_s + downloads << std::optional(Screen::review) << std::optional(downloads);
        // This path is not among the folders watched in init, yet it is accepted: select goes by
        // the form of the key, not by the rows now listed.
        QTest::addRow("two Downloads folders stay apart by their paths")
            << u"folder:"_s + otherDownloads << std::optional(Screen::review) << std::optional(otherDownloads);
        // From here on the rows expect the starting state, Settings with the Desktop filter, so
        // they fail if a refused key touches either the screen or the filter.
        QTest::addRow("an empty key changes nothing") << QString() << std::optional(Screen::settings) << std::optional(desktop);
        QTest::addRow("an unknown key changes nothing") << u"trash"_s << std::optional(Screen::settings) << std::optional(desktop);
        QTest::addRow("a folder key without a path changes nothing")
            << u"folder:"_s << std::optional(Screen::settings) << std::optional(desktop);
        QTest::addRow("a case name is exact") << u"Rules"_s << std::optional(Screen::settings) << std::optional(desktop);
    }

    void select()
    {
        QFETCH(QString, key);
        QFETCH(std::optional<Screen>, screen);
        QFETCH(std::optional<QString>, filter);

        // None of the accepted keys leads to this pair of screen and filter, so a select that did
        // nothing could not pass for one that worked.
        m_models->review->applyFolderFilter(desktop);
        m_models->navigation.setScreen(Screen::settings);
        sidebar().select(key);
        QCOMPARE(m_models->navigation.screen(), screen);
        QCOMPARE(m_models->review->folderFilter(), filter);
    }

    void showScreenAndFolder()
    {
        sidebar().showFolder(downloads);
        QCOMPARE(sidebar().selection(), u"folder:"_s + downloads);
        // Going to a screen drops the filter that showFolder set, just as selecting the screen's
        // key does.
        sidebar().showScreen(Screen::history);
        QCOMPARE(m_models->navigation.screen(), std::optional(Screen::history));
        QCOMPARE(m_models->review->folderFilter(), std::nullopt);
        // A number cast to Screen that matches no screen is ignored, so History stays.
        sidebar().showScreen(Screen(99));
        QCOMPARE(m_models->navigation.screen(), std::optional(Screen::history));
    }

    // The selection notifies once per real change, whoever made it.
    void selectionNotifiesOnRealChanges()
    {
        QSignalSpy changed(&sidebar(), &SidebarModel::selectionChanged);
        m_models->navigation.setScreen(Screen::rules);
        QCOMPARE(changed.size(), 1);
        m_models->review->applyFolderFilter(desktop); // Rules stays selected
        QCOMPARE(changed.size(), 1);
        // Only now does the filter set under Rules count: the selection goes from "rules" straight
        // to the Desktop row, which is one change and one signal.
        m_models->navigation.setScreen(Screen::review);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(sidebar().selection(), u"folder:"_s + desktop);
        sidebar().select(u"folder:"_s + desktop);
        QCOMPARE(changed.size(), 2);
        m_models->navigation.setScreen(std::nullopt); // none is Review
        QCOMPARE(changed.size(), 2);
    }

    // Rows follow the order of the watched folders, not the order of the moves. Counts are matched
    // by full path, so the second Downloads stays at 0 while the first has 1234.
    void folderRows()
    {
        m_models->preferences->setWatchedFolders({desktop, downloads, otherDownloads, u"/home/ada/Photos"_s});
        m_models->review->receive(waiting({{downloads, 1234}, {desktop, 2}}), true);

        const QList<SidebarFolder> rows = sidebar().folders();
        // QCOMPARE leaves the function when it fails, so the loop below never indexes past the
        // four expected rows.
        QCOMPARE(rows.size(), 4);
        const QList<SidebarFolder> expected{
            {.key = u"folder:"_s + desktop, .path = desktop, .title = u"Desktop"_s, .symbol = u"desktopcomputer"_s,
             .count = 2, .badge = u"2"_s},
            {.key = u"folder:"_s + downloads, .path = downloads, .title = u"Downloads"_s,
             .symbol = u"arrow.down.circle"_s, .count = 1234, .badge = u"1,234"_s},
            {.key = u"folder:"_s + otherDownloads, .path = otherDownloads, .title = u"Downloads"_s,
             .symbol = u"arrow.down.circle"_s, .count = 0, .badge = u"0"_s},
            {.key = u"folder:/home/ada/Photos"_s, .path = u"/home/ada/Photos"_s, .title = u"Photos"_s,
             .symbol = u"desktopcomputer"_s, .count = 0, .badge = u"0"_s},
        };
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(rows.at(i), expected.at(i));
        // The total covers all folders: 1234 + 2 = 1236.
        QCOMPARE(sidebar().reviewCount(), 1236);
        QCOMPARE(sidebar().reviewBadge(), u"1,236"_s);
    }

    void noWatchedFolderNoRows()
    {
        QSignalSpy changed(&sidebar(), &SidebarModel::foldersChanged);
        // Two rows vanish in one call, and that counts as one change.
        m_models->preferences->setWatchedFolders({});
        QVERIFY(sidebar().folders().isEmpty());
        QCOMPARE(changed.size(), 1);
    }

    // Counts follow Review and the rule book, notifying once per change.
    void counts()
    {
        QSignalSpy reviewChanged(&sidebar(), &SidebarModel::reviewCountChanged);
        QSignalSpy foldersChanged(&sidebar(), &SidebarModel::foldersChanged);
        QCOMPARE(sidebar().reviewBadge(), u"0"_s);
        m_models->review->receive(waiting({{downloads, 3}}), true);
        QCOMPARE(sidebar().reviewCount(), 3);
        QCOMPARE(reviewChanged.size(), 1);
        QCOMPARE(foldersChanged.size(), 1);
        // An equal outcome arrives again. The figures stay at 3, so neither signal may fire.
        m_models->review->receive(waiting({{downloads, 3}}), true);
        QCOMPARE(reviewChanged.size(), 1);
        QCOMPARE(foldersChanged.size(), 1);

        QSignalSpy rulesChanged(&sidebar(), &SidebarModel::ruleCountChanged);
        QCOMPARE(sidebar().ruleBadge(), u"0"_s);
        Rule off{.name = u"Off"_s, .extensions = {u"zip"_s}, .enabled = false, .destination = u"Zips"_s};
        // Both rules arrive in one call, so the count goes from 0 to 2 with a single signal.
        m_models->rules->setRules({Rule{.name = u"On"_s, .extensions = {u"pdf"_s}, .destination = u"Docs"_s}, off});
        QCOMPARE(sidebar().ruleCount(), 2); // disabled rules count too
        QCOMPARE(rulesChanged.size(), 1);
        off.name = u"Renamed"_s;
        // The rules differ now but their number is still 2, and ruleCountChanged reports only the
        // number.
        m_models->rules->setRules({m_models->rules->rules().constFirst(), off});
        QCOMPARE(rulesChanged.size(), 1);
    }

    // A change of the system's locale redraws the badges in its digits.
    void badgesFollowTheLocale()
    {
        m_models->review->receive(waiting({{downloads, 1234}}), true);
        QCOMPARE(sidebar().reviewBadge(), u"1,234"_s);
        QSignalSpy reviewChanged(&sidebar(), &SidebarModel::reviewCountChanged);
        QSignalSpy foldersChanged(&sidebar(), &SidebarModel::foldersChanged);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QEvent change(QEvent::LocaleChange);
        // Changing the default locale sends no event by itself, so the test delivers one to the
        // application object. sendEvent returns after the event has been handled, so the badges
        // can be read at once.
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        // Both badges are read first and compared only after US English is back. A failing
        // QCOMPARE returns at once and would otherwise leave the German default to the tests that
        // follow.
        const QString badge = sidebar().reviewBadge();
        const QString folderBadge = sidebar().folders().at(1).badge;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(badge, u"1.234"_s);
        QCOMPARE(folderBadge, u"1.234"_s);
        // The number is still 1234, yet the count signals must fire, because the badge text
        // changed with the locale.
        QCOMPARE(reviewChanged.size(), 1);
        QCOMPARE(foldersChanged.size(), 1);
    }

    void badgeText_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");

        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::addRow("zero") << qint64(0) << english << u"0"_s;
        QTest::addRow("below a thousand") << qint64(999) << english << u"999"_s;
        QTest::addRow("English groups with a comma") << qint64(1234) << english << u"1,234"_s;
        QTest::addRow("German groups with a full stop") << qint64(1234) << german << u"1.234"_s;
        // The option is set on a copy, so the rows using the plain English locale are not
        // affected. badgeText has to group the digits in spite of it.
        QLocale ungrouped = english;
        ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
        QTest::addRow("grouping even where the locale was told to omit it") << qint64(1234) << ungrouped << u"1,234"_s;
    }

    void badgeText()
    {
        QFETCH(qint64, count);
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        QCOMPARE(SidebarModel::badgeText(count, locale), expected);
    }
};

// The guiless main creates a QCoreApplication, which is the object that badgesFollowTheLocale
// sends its event to.
QTEST_GUILESS_MAIN(tst_SidebarModel)
#include "tst_SidebarModel.moc"
