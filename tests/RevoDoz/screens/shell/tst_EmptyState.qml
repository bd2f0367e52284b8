import QtQuick
import QtTest
import Ziru.Design
import Ziru.Screens

// The placeholder of a screen with nothing to list.
Item {
    id: root
    width: 600
    height: 500

    TestCase {
        id: testCase
        name: "EmptyState"
        when: windowShown
        width: 600
        height: 500

        Component {
            id: emptyComponent
            EmptyState {
                width: 600
                height: 500
                title: "No history yet"
                message: "Tidies show up here. Each one can be undone for 30 days."
            }
        }

        SignalSpy {
            id: actionSpy
            signalName: "actionTriggered"
        }

        function cleanup() {
            Motion.reduce = false
        }

        function buttonShown(state) {
            const button = findChild(state, "emptyAction")
            return button.visible && button.parent.visible
        }

        function test_parts_data() {
            return [
                { tag: "texts only", chips: [], actionTitle: "", hasAction: false, button: false },
                { tag: "a title without an action: no button", chips: [], actionTitle: "Open Settings", hasAction: false,
                  button: false },
                { tag: "an action without a title: no button", chips: [], actionTitle: "", hasAction: true, button: false },
                { tag: "chips and an action", chips: ["Desktop", "Downloads"], actionTitle: "Open Settings",
                  hasAction: true, button: true },
            ]
        }

        function test_parts(data) {
            const state = createTemporaryObject(emptyComponent, root,
                                                { chips: data.chips, actionTitle: data.actionTitle, hasAction: data.hasAction })
            compare(findChild(state, "emptyTitle").text, "No history yet")
            compare(findChild(state, "emptyTitle").textFormat, Text.PlainText)
            compare(buttonShown(state), data.button)
            if (data.button) {
                actionSpy.target = state
                actionSpy.clear()
                mouseClick(findChild(state, "emptyAction"))
                compare(actionSpy.count, 1)
            }
        }

        function test_longMessageWrapsCentred() {
            const state = createTemporaryObject(emptyComponent, root,
                                                { message: "A message long enough to need more than one line at three hundred and forty points." })
            const message = findChild(state, "emptyMessage")
            verify(message.width <= 340)
            verify(message.lineCount > 1)
            compare(message.horizontalAlignment, Text.AlignHCenter)
        }

        function test_tileSpringsIn() {
            const state = createTemporaryObject(emptyComponent, root)
            const tile = findChild(state, "emptyTile")
            verify(tile.scale < 1)
            tryCompare(tile, "scale", 1, 2000)
        }

        function test_reduceMotionFullSizeAtOnce() {
            Motion.reduce = true
            const state = createTemporaryObject(emptyComponent, root)
            compare(findChild(state, "emptyTile").scale, 1)
        }
    }
}
