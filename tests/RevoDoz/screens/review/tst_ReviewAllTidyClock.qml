import QtQuick
import QtTest
import Ziru.Screens
import Ziru.Testing

// The all-tidy card's "Last tidy" fact moves on by itself: a tidy of today is yesterday's
// once midnight has passed, with the card left open.
Item {
    id: root
    width: 900
    height: 700

    TestCase {
        id: testCase
        name: "ReviewAllTidyClock"
        when: windowShown
        width: 900
        height: 700

        Component {
            id: cardComponent
            ReviewAllTidy {
                width: testCase.width
                height: testCase.height
                review: Fixture.review
                history: Fixture.history
                preferences: Fixture.preferences
                undoSuggestion: Fixture.undoSuggestion
            }
        }

        function test_todayBecomesYesterdayAtMidnight() {
            Fixture.reset()
            Fixture.setHistory(2, true)
            const card = createTemporaryObject(cardComponent, root)
            verify(card)
            tryVerify(() => card.lastTidy !== undefined && card.lastTidy !== null)
            const facts = findChild(card, "facts")

            // The card's clock: half a second before the end of the tidy's day, then on in
            // real time.
            const endOfDay = new Date(card.lastTidy.date)
            endOfDay.setHours(23, 59, 59, 500)
            const start = Date.now()
            const clock = findChild(card, "minuteClock")
            verify(clock.running)
            clock.clock = () => new Date(endOfDay.getTime() + (Date.now() - start))
            verify(facts.rows[0].value.startsWith("Today at "), facts.rows[0].value)
            verify(clock.nextTickIn > 0 && clock.nextTickIn <= 500, "it reads again at midnight")
            tryVerify(() => facts.rows[0].value.startsWith("Yesterday at "), 3000, facts.rows[0].value)
            verify(facts.rows[0].value.endsWith(" · 2 files"), facts.rows[0].value)
        }
    }
}
