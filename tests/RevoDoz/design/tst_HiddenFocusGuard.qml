import QtQuick
import QtTest
import Ziru.Design

// A focused control that is hidden gives its focus back to its scope; one hidden only
// for a moment, while its state changes, keeps it.
Item {
    id: root
    width: 300
    height: 200

    HiddenFocusGuard {
        item: root
    }

    FocusScope {
        id: scope
        width: 300
        height: 200
        Column {
            PillButton { id: first; text: "First" }
            Item {
                id: card
                width: 100
                height: 30
                PillButton { id: inCard; text: "In the card" }
            }
        }
    }

    TestCase {
        name: "HiddenFocusGuard"
        when: windowShown

        function init() {
            card.visible = true
            first.visible = true
        }

        function test_aHiddenControlLetsGo_data() {
            return [
                { tag: "the control itself", hide: () => { first.visible = false }, control: () => first },
                { tag: "its parent", hide: () => { card.visible = false }, control: () => inCard },
            ]
        }

        function test_aHiddenControlLetsGo(data) {
            const control = data.control()
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.activeFocus)
            data.hide()
            tryVerify(() => !control.activeFocus)
            verify(scope.activeFocus)
            // Keys no longer reach it.
            let clicks = 0
            const count = () => ++clicks
            control.clicked.connect(count)
            keyClick(Qt.Key_Space)
            control.clicked.disconnect(count)
            compare(clicks, 0)
        }

        function test_aMomentaryHideKeepsTheFocus() {
            inCard.forceActiveFocus(Qt.TabFocusReason)
            card.visible = false
            card.visible = true
            wait(50)
            verify(inCard.activeFocus)
        }
    }
}
