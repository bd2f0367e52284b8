pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// Shows or hides the files of a long group beyond its first five. The list gives it
// the keyboard: Space and Return press it while it is the list's current row.
AbstractButton {
    id: root

    property int hidden: 0
    property bool isExpanded: false
    // The divider's thickness: one device pixel, which the list works out once for all rows.
    property real dividerThickness: 1

    text: root.isExpanded ? qsTr("Show Fewer") : qsTr("Show %L1 More").arg(root.hidden)
    focusPolicy: Qt.NoFocus
    padding: 0
    leftPadding: 44
    hoverEnabled: true

    // The button itself is what assistive technology reads: a bare Text item in the
    // style's font, without the accessible parts a PlainText brings.
    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        font: Theme.font(Theme.Body)
        color: Theme.accentInk
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
    // The divider: a hairline's line alone, without a holder or a lookup of the screen
    // per row.
    background: Rectangle {
        x: 16
        width: root.width - 16
        height: root.dividerThickness
        color: Theme.hairline
    }

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.clicked()
}
