pragma ComponentBehavior: Bound
import QtQuick

// Keeps the control with the keyboard focus in sight inside a Flickable: Tab moves the
// focus to controls above or below the view, and a Flickable does not follow it. A
// click's focus moves nothing: what was clicked is in sight already.
QtObject {
    id: root

    required property Flickable flickable
    // The foot of the view that something floats over.
    property real bottomInset: 0
    // Room kept around the control, so that its focus ring shows too.
    property real margin: 12
    // While true the view stays where it is: its owner scrolls it itself afterwards.
    property bool paused: false

    function contains(item) {
        for (let at = item; at; at = at.parent) {
            if (at === root.flickable.contentItem)
                return true
        }
        return false
    }

    // Scrolls the least that brings content from `top` to `bottom` into the room above
    // the inset, within the content's bounds.
    function show(top, bottom) {
        const view = root.flickable
        const room = view.height - root.bottomInset
        const lowest = view.originY - view.topMargin
        const highest = Math.max(lowest, view.originY + view.contentHeight + view.bottomMargin - view.height)
        let y = view.contentY
        if (top < y)
            y = top
        else if (bottom > y + room)
            y = bottom - room
        y = Math.min(Math.max(y, lowest), highest)
        if (Math.abs(y - view.contentY) > 0.5)
            view.contentY = y
    }

    function reveal(item) {
        const view = root.flickable
        if (root.paused || !item || !view || !root.contains(item))
            return
        if (item.focusReason !== undefined && item.focusReason === Qt.MouseFocusReason)
            return
        const top = item.mapToItem(view.contentItem, 0, 0).y - root.margin
        const bottom = top + item.height + 2 * root.margin
        // A list that keeps the focus for its rows follows its rows itself.
        if (bottom - top > view.height - root.bottomInset)
            return
        root.show(top, bottom)
    }

    readonly property Connections watcher: Connections {
        target: root.flickable ? root.flickable.Window.window : null

        function onActiveFocusItemChanged() {
            root.reveal(root.flickable.Window.activeFocusItem)
        }
    }
}
