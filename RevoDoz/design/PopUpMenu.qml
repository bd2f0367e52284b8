pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A compact raised field showing a setting's current value and a chevron; it opens
// a menu of the owner's entries. It keeps no selection: the entries change the
// owner's state and the owner passes the new `value`.
AbstractButton {
    id: root

    // What the menu chooses, for assistive technology; not drawn.
    property string accessibilityTitle
    // The current value in the words to show, drawn as it stands.
    property string value
    // Optional symbol key drawn before the value.
    property string symbol
    // The menu's entries (PlainMenuItem, MenuSeparator …).
    default property alias content: menu.contentData
    readonly property ThemedMenu menu: ThemedMenu {
        id: menu
    }

    function open() {
        menu.popup(root, 0, root.height + 2);
    }

    implicitHeight: 28
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    height: 28
    leftPadding: 10
    rightPadding: 10
    topPadding: 0
    bottomPadding: 0
    focusPolicy: Qt.TabFocus
    // Dimmed while it offers nothing, as every control is.
    opacity: root.enabled ? 1 : 0.4
    onClicked: root.open()
    Keys.onReturnPressed: event => ButtonKeys.press(root, event)
    Keys.onEnterPressed: event => ButtonKeys.press(root, event)

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.symbol.length > 0
                name: root.symbol
                size: 14
                color: Theme.secondaryInk
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.value
                font.family: Theme.fontFamily
                font.pixelSize: 13
                elide: Text.ElideNone
                ink: Theme.primaryInk
                Accessible.ignored: true
            }
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.down"
                size: 10
                color: Theme.secondaryInk
            }
        }
    }

    // The ring lives in the background: children of the field become menu entries.
    background: Rectangle {
        radius: 7
        color: Theme.raised
        border.width: 0.5
        border.color: Theme.hairlineStrong

        FocusRing {
            target: root
            shown: root.visualFocus
            radius: 7
        }
    }

    Accessible.role: Accessible.ComboBox
    Accessible.name: root.accessibilityTitle
    Accessible.description: root.value
    Accessible.onPressAction: if (root.enabled) root.clicked()
}
