import QtQuick
import QtTest
import Ziru.Screens
import Ziru.Testing

TestCase {
    id: testCase
    name: "PopupWindow"
    when: windowShown

    Component {
        id: popupComponent
        PopupWindow {}
    }

    Component {
        id: otherComponent
        Window { width: 100; height: 100 }
    }

    SignalSpy { id: inactiveSpy; signalName: "panelInactive" }
    SignalSpy { id: quitSpy; signalName: "quitRequested" }

    // No parent item: a window made inside the test window would be its transient child,
    // active whenever the test window is, unlike the program's popup.
    function popup() {
        const window = createTemporaryObject(popupComponent, null, { app: Fixture.app })
        verify(window)
        inactiveSpy.target = window
        inactiveSpy.clear()
        quitSpy.target = window
        quitSpy.clear()
        return window
    }

    function activate(window) {
        window.show()
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function test_takesItsSizeFromTheView() {
        const window = popup()
        const view = window.contentItem.children[0]
        verify(view.implicitWidth > 0 && view.implicitHeight > 0)
        compare(window.width, view.implicitWidth)
        compare(window.height, view.implicitHeight)
    }

    function test_escapeCloses() {
        const window = popup()
        activate(window)
        keyClick(Qt.Key_Escape)
        tryCompare(window, "visible", false)
    }

    function test_losingTheActivationIsReportedOnce() {
        const window = popup()
        // Shown inactive: the first value is no change.
        window.show()
        compare(inactiveSpy.count, 0)
        activate(window)
        compare(window.panelActive, true)
        compare(inactiveSpy.count, 0)

        const other = createTemporaryObject(otherComponent, null)
        activate(other)
        tryCompare(window, "panelActive", false)
        compare(inactiveSpy.count, 1)
    }

    function test_viewsQuitReachesTheShell() {
        const window = popup()
        window.contentItem.children[0].quitRequested()
        compare(quitSpy.count, 1)
    }
}
