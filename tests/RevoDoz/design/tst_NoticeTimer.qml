import QtQuick
import QtTest
import Ziru.Design

TestCase {
    id: testCase
    name: "NoticeTimer"

    Component {
        id: timerComponent
        NoticeTimer { interval: 1000 }
    }

    SignalSpy { id: expiredSpy; signalName: "expired" }

    function makeTimer() {
        const timer = createTemporaryObject(timerComponent, testCase)
        expiredSpy.clear()
        expiredSpy.target = timer
        return timer
    }

    function test_noKeyNeverExpires() {
        makeTimer()
        wait(1300)
        compare(expiredSpy.count, 0)
    }

    function test_expiresWithItsKey() {
        const timer = makeTimer()
        timer.key = "a"
        expiredSpy.wait(3000)
        compare(expiredSpy.signalArguments[0][0], "a")
    }

    function test_newKeyStartsTheFullInterval() {
        const timer = makeTimer()
        timer.key = "a"
        wait(400)
        timer.key = "b"
        wait(400)
        compare(expiredSpy.count, 0)
        expiredSpy.wait(3000)
        compare(expiredSpy.signalArguments[0][0], "b")
    }

    function test_resumeStartsTheFullInterval() {
        const timer = makeTimer()
        timer.key = "a"
        wait(400)
        timer.paused = true
        wait(1300)
        compare(expiredSpy.count, 0)
        timer.paused = false
        wait(400)
        compare(expiredSpy.count, 0)
        expiredSpy.wait(3000)
        compare(expiredSpy.count, 1)
    }
}
