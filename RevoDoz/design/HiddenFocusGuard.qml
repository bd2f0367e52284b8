pragma ComponentBehavior: Bound
import QtQuick

// Qt 6.4 leaves the keyboard focus on a control that is hidden (a card that goes, the
// button of a state that ends): keys still reach it and nothing shows where the focus
// is. Such a control hands the focus back to its scope, whose screen can place it.
QtObject {
    id: root

    // Any item of the window watched: its content item, say.
    required property Item item
    // The control that has the focus of the moment.
    property Item focused: null

    readonly property Connections windowWatcher: Connections {
        target: root.item ? root.item.Window.window : null
        function onActiveFocusItemChanged() {
            root.focused = root.item.Window.activeFocusItem
        }
    }
    readonly property Connections itemWatcher: Connections {
        target: root.focused
        function onVisibleChanged() {
            // A control hidden for a moment, while its state changes, keeps the focus.
            Qt.callLater(root.releaseHidden)
        }
    }

    function releaseHidden() {
        if (root.focused && !root.focused.visible && root.focused.activeFocus)
            root.focused.focus = false
    }
}
