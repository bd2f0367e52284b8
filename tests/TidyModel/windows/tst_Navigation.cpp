/*
 * Tests Navigation, which keeps the current screen and two requests, one for the suggestions
 * window and one for the rule editor. A request stays pending until it is taken; taking returns it
 * and clears it, so a second take finds nothing. Setting a value that is already there sends no
 * signal, and the tests count signals to prove it. Each test works on a Navigation of its own.
 */
#include "TestEnvironment.h"

#include "Navigation.h"

#include <QSignalSpy>
#include <QtTest>

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void startsOnReviewWithNothingPending()
    {
        const Navigation navigation;
        QCOMPARE(navigation.screen(), std::optional(Screen::review));
        QVERIFY(!navigation.suggestionsRequested());
        QVERIFY(!navigation.ruleEditorRequest());
        QCOMPARE(allScreens.size(), 4u);
        // The order matters here as well as the number: the starting screen comes first and
        // Settings last.
        QCOMPARE(allScreens.front(), Screen::review);
        QCOMPARE(allScreens.back(), Screen::settings);
    }

    void screen_data()
    {
        // Having no screen is a state of its own, so both ends are optional and the changes to and
        // from it are covered too.
        QTest::addColumn<std::optional<Screen>>("from");
        QTest::addColumn<std::optional<Screen>>("to");
        QTest::addColumn<int>("notifications");

        QTest::addRow("the screen already shown") << std::optional(Screen::review) << std::optional(Screen::review) << 0;
        QTest::addRow("another screen") << std::optional(Screen::review) << std::optional(Screen::rules) << 1;
        QTest::addRow("a screen to none") << std::optional(Screen::history) << std::optional<Screen>() << 1;
        QTest::addRow("none to a screen") << std::optional<Screen>() << std::optional(Screen::settings) << 1;
        QTest::addRow("none to none") << std::optional<Screen>() << std::optional<Screen>() << 0;
    }

    void screen()
    {
        QFETCH(std::optional<Screen>, from);
        QFETCH(std::optional<Screen>, to);
        QFETCH(int, notifications);
        Navigation navigation;
        // Set before the spy exists, so a change from the starting screen is not counted.
        navigation.setScreen(from);
        QSignalSpy changed(&navigation, &Navigation::screenChanged);
        navigation.setScreen(to);
        QCOMPARE(navigation.screen(), to);
        QCOMPARE(changed.count(), notifications);
        // show() takes a screen, not an optional, so it is tried where there is one. The screen is
        // already current, and the count has to stay the same.
        if (to) {
            navigation.show(*to);
            QCOMPARE(changed.count(), notifications);
        }
    }

    void suggestionsRequestIsTakenOnce()
    {
        Navigation navigation;
        QSignalSpy changed(&navigation, &Navigation::suggestionsRequestedChanged);
        navigation.requestSuggestions();
        // Already requested, so the second call changes nothing.
        navigation.requestSuggestions();
        QCOMPARE(changed.count(), 1);
        QVERIFY(navigation.takeSuggestionsRequest());
        // Clearing the request is a change as well: one signal for asking and one for taking.
        QCOMPARE(changed.count(), 2);
        QVERIFY(!navigation.takeSuggestionsRequest());
        QCOMPARE(changed.count(), 2);
        // Nothing is pending any more, so clearing it again is silent.
        navigation.setSuggestionsRequested(false);
        QCOMPARE(changed.count(), 2);
    }

    void ruleEditorRequestIsTakenOnce()
    {
        Navigation navigation;
        QSignalSpy changed(&navigation, &Navigation::ruleEditorRequestChanged);
        RuleDraft draft;
        draft.setName(QStringLiteral("PDF"));
        navigation.openRuleEditor(draft);
        QCOMPARE(changed.count(), 1);
        // An equal draft is no change.
        navigation.setRuleEditorRequest(draft);
        QCOMPARE(changed.count(), 1);

        // A second request before the first was taken replaces it.
        RuleDraft other = draft;
        // One differing field is enough to make the drafts unequal.
        other.extensions = {QStringLiteral("pdf")};
        navigation.openRuleEditor(other);
        QCOMPARE(changed.count(), 2);

        // The later draft comes back; the first one is gone and is not queued behind it.
        QCOMPARE(navigation.takeRuleEditorRequest(), std::optional(other));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(navigation.takeRuleEditorRequest(), std::optional<RuleDraft>());
        QCOMPARE(changed.count(), 3);
        // Setting an empty request over an empty one is no change.
        navigation.setRuleEditorRequest(std::nullopt);
        QCOMPARE(changed.count(), 3);
    }
};

ZIRU_TEST_MAIN(TestNavigation)
#include "tst_Navigation.moc"
