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

    text: root.isExpanded ? qsTr("Show Fewer") : qsTr("Show %L1 More").arg(root.hidden)
    focusPolicy: Qt.NoFocus
    padding: 0
    leftPadding: 44
    hoverEnabled: true

    contentItem: PlainText {
        text: root.text
        textStyle: Theme.Body
        ink: Theme.accentInk
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    // The divider's line alone, without a holder: every such row draws one.
    background: HairlineRule {
        x: 16
        width: root.width - 16
        height: implicitHeight
    }

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.clicked()
}
