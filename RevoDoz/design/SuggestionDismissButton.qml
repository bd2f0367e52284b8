pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// The small cross that dismisses a suggestion: at once, or, given a menu, by
// opening a menu of ways to dismiss (then `dismissed` is never emitted).
AbstractButton {
    id: root

    // Accessibility name and tooltip.
    property string title
    // Optional entries: objects { title, hint, perform }, titles distinct.
    property var menu

    readonly property bool hasMenu: Array.isArray(root.menu) && root.menu.length > 0
    readonly property ThemedMenu dismissMenu: ThemedMenu {
        id: dismissMenu

        Instantiator {
            model: root.hasMenu ? root.menu : []
            delegate: PlainMenuItem {
                required property var modelData
                text: modelData.title
                Accessible.description: modelData.hint ?? ""
                onTriggered: modelData.perform()
            }
            onObjectAdded: (index, object) => dismissMenu.insertItem(index, object)
            onObjectRemoved: (index, object) => dismissMenu.removeItem(object)
        }
    }

    signal dismissed()

    function activate() {
        if (root.hasMenu)
            dismissMenu.popup(root, 0, root.height);
        else
            root.dismissed();
    }

    implicitWidth: 28
    implicitHeight: 28
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    onClicked: root.activate()

    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: "xmark"
            size: 11
            color: Theme.secondaryInk
        }
    }

    background: Item {
        PlainToolTip {
            visible: root.hovered && root.title.length > 0
            text: root.title
        }
        FocusRing {
            target: root
            shown: root.visualFocus
            radius: 6
        }
    }

    Accessible.role: root.hasMenu ? Accessible.ButtonMenu : Accessible.Button
    Accessible.name: root.title
    Accessible.onPressAction: root.activate()
}
