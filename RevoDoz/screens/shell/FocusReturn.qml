pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

// Gives the keyboard focus back to the control that had it when a dialog opened, once the
// dialog closes: Qt hands it to the window's content instead, where no one expects it.
QtObject {
    id: root

    required property T.Popup popup
    // Where the focus was when the dialog began to open; null once given back.
    property Item previous: null

    readonly property Connections watcher: Connections {
        target: root.popup

        function onAboutToShow() {
            const overlay = root.popup.parent
            const window = overlay ? overlay.Window.window : null
            const focused = window ? window.activeFocusItem : null
            root.previous = focused && !root.inPopup(focused) ? focused : null
        }
        function onClosed() {
            const previous = root.previous
            root.previous = null
            if (previous && previous.visible && previous.enabled)
                previous.forceActiveFocus(Qt.PopupFocusReason)
        }
    }

    function inPopup(item) {
        // The popup's own item holds its content, header, footer and background.
        const popupItem = root.popup.contentItem ? root.popup.contentItem.parent : null
        for (let at = item; at; at = at.parent) {
            if (at === popupItem)
                return true
        }
        return false
    }
}
