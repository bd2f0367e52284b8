import QtQuick
import QtTest
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// The footer's four buttons, their shortcuts and their assistive press.
TestCase {
    id: root

    name: "PopupFooter"
    when: windowShown
    width: 400
    height: 700

    // Made in the window itself: a TestCase is not visible, and neither would be a
    // child of it, which could then take no keyboard focus.
    Component {
        id: viewComponent
        PopupView {
            width: 320
        }
    }

    SignalSpy {
        id: quits
        signalName: "quitRequested"
    }

    function makeView() {
        Fixture.reset({})
        const view = createTemporaryObject(viewComponent, root.parent,
                                           { popover: Fixture.popover, automatic: Fixture.automatic })
        verify(view !== null)
        quits.clear()
        quits.target = view
        view.forceActiveFocus()
        view.opened()
        return view
    }

    function test_buttons_data() {
        return [
            { tag: "Rules", key: "rules", title: "Rules", screen: NavigationEnums.MainScreen.rules },
            { tag: "History", key: "history", title: "History", screen: NavigationEnums.MainScreen.history },
            { tag: "Settings", key: "settings", title: "Settings", screen: NavigationEnums.MainScreen.settings },
        ]
    }

    function test_buttons(data) {
        const view = makeView()
        const button = findChild(view, "footer_" + data.key)
        compare(button.Accessible.name, data.title)
        button.clicked()
        compare(Fixture.openedWindows, ["main"])
        compare(Fixture.screen, data.screen)
        button.Accessible.pressAction()
        compare(Fixture.openedWindows, ["main", "main"], "an assistive press works like a click")
        compare(quits.count, 0)
    }

    function test_quit() {
        const view = makeView()
        const quit = findChild(view, "footer_quit")
        quit.clicked()
        compare(quits.count, 1)
        quit.Accessible.pressAction()
        compare(quits.count, 2)
        compare(Fixture.openedWindows, [])
    }

    function test_shortcuts_data() {
        return [
            { tag: "Ctrl+, opens Settings", key: Qt.Key_Comma, opened: ["main"], quits: 0 },
            { tag: "Ctrl+Q quits", key: Qt.Key_Q, opened: [], quits: 1 },
        ]
    }

    function test_shortcuts(data) {
        makeView()
        keyClick(data.key, Qt.ControlModifier)
        compare(Fixture.openedWindows, data.opened)
        compare(quits.count, data.quits)
    }
}
