pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Texts

// A waiting file: its checkbox, type icon, name, the folder it lies in and its size.
// One click anywhere on the row toggles it; the checkbox only draws.
Item {
    id: root

    property string fileName
    property string sourcePath
    property bool isIncluded: false
    property real size: 0
    property string folderName
    property bool showsSource: true
    // The divider's thickness: one device pixel, which the list works out once for all rows.
    property real dividerThickness: 1
    readonly property bool hovered: area.containsMouse

    signal clicked()

    Accessible.role: Accessible.CheckBox
    Accessible.name: ReviewScreenTexts.fileRowLabel(root.fileName, root.folderName, root.size, root.showsSource)
    Accessible.checkable: true
    Accessible.checked: root.isIncluded
    Accessible.onPressAction: root.clicked()
    Accessible.onToggleAction: root.clicked()

    // The divider: a hairline's line alone, without a holder or a lookup of the screen
    // per row.
    Rectangle {
        x: 16
        width: root.width - 16
        height: root.dividerThickness
        color: Theme.hairline
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
        onContainsMouseChanged: {
            if (area.containsMouse && !root.toolTip) {
                root.toolTip = toolTipComponent.createObject(root)
                // Among the row's own objects, as a declared one would be.
                root.data.push(root.toolTip)
            }
        }
    }

    SelectionCheckbox {
        id: box
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        checkState: root.isIncluded ? Qt.Checked : Qt.Unchecked
    }
    Image {
        id: icon
        x: box.x + box.width + 12
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        sourceSize.width: 40
        sourceSize.height: 40
        source: FileIcons.source(root.fileName)
        asynchronous: false
    }
    // The row itself is what assistive technology reads: its texts are bare Text items
    // in the styles' fonts and inks, without the accessible parts a PlainText brings.
    Text {
        id: nameText
        textFormat: Text.PlainText
        font: Theme.font(Theme.Body)
        color: Theme.primaryInk
        x: icon.x + icon.width + 12
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, sizeText.x - 8 - (folder.visible ? folder.width + 12 : 0) - x)
        text: NameTexts.oneLine(root.fileName)
        elide: Text.ElideMiddle
    }
    Text {
        id: folder
        textFormat: Text.PlainText
        font: Theme.font(Theme.Meta)
        color: Theme.secondaryInk
        elide: Text.ElideRight
        visible: root.showsSource
        anchors.right: sizeText.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, 160)
        text: NameTexts.oneLine(root.folderName)
    }
    Text {
        id: sizeText
        textFormat: Text.PlainText
        font: Theme.font(Theme.Meta)
        color: Theme.secondaryInk
        elide: Text.ElideRight
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        horizontalAlignment: Text.AlignRight
        text: ReviewScreenTexts.byteCountText(root.size, false)
    }

    // Made on the first hover: most rows are never hovered.
    property PlainToolTip toolTip: null
    Component {
        id: toolTipComponent
        PlainToolTip {
            visible: area.containsMouse
            text: NameTexts.oneLine(root.fileName)
        }
    }
}
