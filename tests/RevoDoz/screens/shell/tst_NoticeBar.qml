import QtQuick
import QtTest
import Ziru.Screens
import Ziru.Testing

// The stored-data notices over the screen: one banner each, in order, dismissed one by one.
TestCase {
    id: testCase
    name: "NoticeBar"
    when: windowShown

    Component {
        id: windowComponent
        MainWindow {
            app: Fixture.app
        }
    }

    property var window: null

    function init() {
        Fixture.reset()
        window = createTemporaryObject(windowComponent, testCase)
        window.show()
        window.requestActivate()
        tryVerify(() => window.active)
        waitForRendering(window.contentItem)
    }

    function bar() {
        return findChild(window.contentItem, "noticeBar")
    }

    function banner(id) {
        return findChild(window.contentItem, "notice_" + id)
    }

    // The banner's button that reads "Dismiss".
    function dismissButton(item) {
        if (item.Accessible.name === "Dismiss" && item.Accessible.role === Accessible.Button)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = dismissButton(item.children[i])
            if (found !== null)
                return found
        }
        return null
    }

    function test_noNoticeTakesNoSpace() {
        compare(bar().height, 0)
        compare(window.screenLoader.y, 0)
    }

    function test_twoNoticesInOrder() {
        Fixture.addNotice("historyNotSaved")
        Fixture.addNotice("launch")
        verify(banner("launch") !== null)
        verify(banner("historyNotSaved") !== null)
        compare(banner("launch").y, 0)
        tryCompare(banner("historyNotSaved"), "y", banner("launch").height + 8)
        // 16 points above the first banner; the screen starts below the bar.
        compare(banner("launch").parent.y, 16)
        compare(window.screenLoader.y, bar().height)
        compare(banner("historyNotSaved").message,
                "Your history couldn’t be saved. You can still undo until you quit Ziru.")
        compare(banner("launch").Accessible.name, "Notice")
        compare(banner("launch").Accessible.description, banner("launch").message)
    }

    function test_dismissing() {
        Fixture.addNotice("launch")
        Fixture.addNotice("rulesNotSaved")
        tryVerify(() => banner("rulesNotSaved") !== null && banner("rulesNotSaved").y > 0)
        mouseClick(dismissButton(banner("launch")))
        compare(Fixture.app.health.notices.length, 1)
        compare(Fixture.app.health.notices[0].id, "rulesNotSaved")
        tryVerify(() => banner("launch") === null)
        tryCompare(banner("rulesNotSaved"), "y", 0)

        // An assistive press on the last dismiss button: the bar and its gap are gone.
        dismissButton(banner("rulesNotSaved")).Accessible.pressAction()
        compare(Fixture.app.health.notices.length, 0)
        tryCompare(bar(), "height", 0)
        compare(window.screenLoader.y, 0)
    }

    function test_longMessageWraps() {
        Fixture.addNotice("launch")
        window.width = 820
        const text = banner("launch").children[0].children[1]
        verify(text.lineCount > 1 || text.implicitWidth <= text.width)
        verify(!text.truncated)
    }
}
