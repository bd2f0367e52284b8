/*
 * Checks that a sidebar selection, which stands for either a screen or a folder, can be applied to
 * the navigation and review models and read back from them unchanged. The table for apply also
 * counts the signals on both sides, so a selection that changes nothing must stay silent. A
 * separate test fixes the order of the two writes, filter first and screen second. The last one
 * treats selections as plain values that can be compared, hashed and kept in a set.
 */
#include "TestEnvironment.h"

#include "FakeEngine.h"
#include "Navigation.h"
#include "ReviewAndPreferences.h"
#include "ReviewModel.h"
#include "SidebarSelection.h"

#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString downloads = u"/home/u/Downloads"_s;
const QString desktop = u"/home/u/Desktop"_s;

} // namespace

class tst_SidebarSelection : public QObject
{
    Q_OBJECT

    std::unique_ptr<ReviewAndPreferences> m_base;
    std::unique_ptr<Navigation> m_navigation;

private slots:
    void init()
    {
        m_base = std::make_unique<ReviewAndPreferences>(ReviewAndPreferences::Setup{
            .home = ReviewAndPreferences::Home::temporary, .preferences = ReviewAndPreferences::Prefs::none});
        // Replaces the Navigation of the previous test or data row, so no screen carries over.
        m_navigation = std::make_unique<Navigation>();
    }

    void cleanup()
    {
        m_base.reset();
    }

    // Each row gives a starting state, a selection, the state it must lead to and the number of
    // signals on each side. For a folder chosen under Rules, the screen goes from Rules to Review
    // and the filter from none to Downloads, hence 1 and 1.
    void apply_data()
    {
        QTest::addColumn<std::optional<Screen>>("startScreen");
        QTest::addColumn<std::optional<QString>>("startFilter");
        QTest::addColumn<SidebarSelection>("selection");
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<std::optional<QString>>("filter");
        QTest::addColumn<int>("screenNotifications");
        QTest::addColumn<int>("filterNotifications");

        // A typed empty optional, since the value streamed into a row must have exactly the
        // column's type.
        const std::optional<QString> none;
        QTest::addRow("Review clears a folder filter and stays on Review")
            << std::optional(Screen::review) << std::optional(downloads) << SidebarSelection::showing(Screen::review)
            << Screen::review << none << 0 << 1;
        QTest::addRow("a folder while Rules is shown sets the filter and shows Review")
            << std::optional(Screen::rules) << none << SidebarSelection::limitedTo(downloads) << Screen::review
            << std::optional(downloads) << 1 << 1;
        QTest::addRow("the same folder again changes nothing")
            << std::optional(Screen::review) << std::optional(downloads) << SidebarSelection::limitedTo(downloads)
            << Screen::review << std::optional(downloads) << 0 << 0;
        QTest::addRow("another folder while Review is shown changes only the filter")
            << std::optional(Screen::review) << std::optional(downloads) << SidebarSelection::limitedTo(desktop)
            << Screen::review << std::optional(desktop) << 0 << 1;
        QTest::addRow("History clears the folder filter")
            << std::optional(Screen::review) << std::optional(downloads) << SidebarSelection::showing(Screen::history)
            << Screen::history << none << 1 << 1;
        QTest::addRow("no screen yet, a folder") << std::optional<Screen>() << none
                                                 << SidebarSelection::limitedTo(downloads) << Screen::review
                                                 << std::optional(downloads) << 1 << 1;
        // An empty screen and Review read back as the same selection, but the stored value still
        // goes from empty to Review, so navigation notifies once. The filter was empty already and
        // stays silent.
        QTest::addRow("no screen yet, Review") << std::optional<Screen>() << none
                                               << SidebarSelection::showing(Screen::review) << Screen::review << none
                                               << 1 << 0;
        QTest::addRow("the screen already shown") << std::optional(Screen::settings) << none
                                                  << SidebarSelection::showing(Screen::settings) << Screen::settings
                                                  << none << 0 << 0;
        // Paths are compared exactly, so "downloads" and "Downloads" are two folders and the
        // filter changes.
        QTest::addRow("a path differing only in letter case is another folder")
            << std::optional(Screen::review) << std::optional(downloads)
            << SidebarSelection::limitedTo(u"/home/u/downloads"_s) << Screen::review
            << std::optional(u"/home/u/downloads"_s) << 0 << 1;
    }

    // Runs one row: start state, apply, then the resulting state, the signal counts and the way
    // back through current.
    void apply()
    {
        QFETCH(std::optional<Screen>, startScreen);
        QFETCH(std::optional<QString>, startFilter);
        QFETCH(SidebarSelection, selection);
        QFETCH(Screen, screen);
        QFETCH(std::optional<QString>, filter);
        QFETCH(int, screenNotifications);
        QFETCH(int, filterNotifications);

        // The start state is set before the spies exist, so they count only what apply itself
        // causes.
        m_navigation->setScreen(startScreen);
        m_base->review.applyFolderFilter(startFilter);
        QSignalSpy screenChanged(m_navigation.get(), &Navigation::screenChanged);
        QSignalSpy filterChanged(&m_base->review, &ReviewModel::folderFilterChanged);

        selection.apply(*m_navigation, m_base->review);

        // The expected screen is a plain Screen, because a screen is set after every one of these
        // selections, even when there was none at the start.
        QCOMPARE(m_navigation->screen(), std::optional(screen));
        QCOMPARE(m_base->review.folderFilter(), filter);
        QCOMPARE(screenChanged.count(), screenNotifications);
        QCOMPARE(filterChanged.count(), filterNotifications);
        // What the sidebar reads back is what it applied.
        QCOMPARE(SidebarSelection::current(*m_navigation, m_base->review), selection);
    }

    // Records which screen was shown at the moment the filter changed. With the screen written
    // first, anyone listening would briefly see Review with the old filter.
    void theFilterIsSettledBeforeTheScreen()
    {
        m_navigation->setScreen(Screen::rules);
        QList<std::optional<Screen>> screenWhenFiltered;
        // The lambda runs inside apply, as part of the filter's signal, so it sees the state
        // between the two writes.
        connect(&m_base->review, &ReviewModel::folderFilterChanged, this,
                [this, &screenWhenFiltered] { screenWhenFiltered.append(m_navigation->screen()); });

        SidebarSelection::limitedTo(downloads).apply(*m_navigation, m_base->review);

        // A single entry holding Rules proves two things: the filter notified once, and it did so
        // while the old screen was still set.
        QCOMPARE(screenWhenFiltered, QList<std::optional<Screen>>{Screen::rules});
        QCOMPARE(m_navigation->screen(), std::optional(Screen::review));
    }

    void current_data()
    {
        QTest::addColumn<std::optional<Screen>>("screen");
        QTest::addColumn<std::optional<QString>>("filter");
        QTest::addColumn<SidebarSelection>("selection");

        QTest::addRow("Review with a filter") << std::optional(Screen::review) << std::optional(downloads)
                                              << SidebarSelection::limitedTo(downloads);
        // With no screen set the filter still counts, exactly as it does under Review.
        QTest::addRow("no screen counts as Review") << std::optional<Screen>() << std::optional(downloads)
                                                    << SidebarSelection::limitedTo(downloads);
        QTest::addRow("no screen, no filter") << std::optional<Screen>() << std::optional<QString>()
                                              << SidebarSelection::showing(Screen::review);
        // The review model keeps its filter here, but the selection read back is Rules alone.
        QTest::addRow("another screen hides the filter") << std::optional(Screen::rules) << std::optional(downloads)
                                                         << SidebarSelection::showing(Screen::rules);
    }

    // Sets both models directly instead of through apply, so that reading is tested apart from
    // writing.
    void current()
    {
        QFETCH(std::optional<Screen>, screen);
        QFETCH(std::optional<QString>, filter);
        QFETCH(SidebarSelection, selection);
        m_navigation->setScreen(screen);
        m_base->review.applyFolderFilter(filter);
        QCOMPARE(SidebarSelection::current(*m_navigation, m_base->review), selection);
    }

    void selectionsAreTags()
    {
        // Five entries go in, but Downloads is there twice, so the set holds 4. This needs
        // equality and hash to agree, and to keep the path with the small "d" separate.
        const QSet<SidebarSelection> tags{
            SidebarSelection::showing(Screen::review), SidebarSelection::showing(Screen::history),
            SidebarSelection::limitedTo(downloads),    SidebarSelection::limitedTo(u"/home/u/downloads"_s),
            SidebarSelection::limitedTo(downloads),
        };
        QCOMPARE(tags.size(), 4);
        QVERIFY(SidebarSelection::limitedTo(downloads) != SidebarSelection::limitedTo(u"/home/u/downloads"_s));
        // The kind takes part in the comparison: a folder selection without a path is still not
        // the Review screen.
        QVERIFY(SidebarSelection::showing(Screen::review) != SidebarSelection::limitedTo(QString()));
        // A kind must survive being turned into text and back. The names are matched by exact
        // case, so "Folder" finds nothing.
        QCOMPARE(enumFromString<SidebarSelection::Kind>(toString(SidebarSelection::Kind::folder)),
                 std::optional(SidebarSelection::Kind::folder));
        QCOMPARE(enumFromString<SidebarSelection::Kind>(u"Folder"_s), std::nullopt);
    }
};

// The class has its Q_OBJECT in a .cpp file, so the .moc include that follows must stay for its
// meta-object code to be compiled in.
ZIRU_TEST_MAIN(tst_SidebarSelection)
#include "tst_SidebarSelection.moc"
