pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Gallery

Column {
    id: root

    spacing: 24

    component Box: Rectangle {
        id: box
        property string label
        implicitWidth: boxText.implicitWidth + 16
        implicitHeight: 24
        radius: 6
        color: Theme.surface
        border.width: 1
        border.color: Theme.hairlineStrong
        PlainText {
            id: boxText
            anchors.centerIn: parent
            text: box.label
            textStyle: Theme.Meta
        }
    }

    Repeater {
        model: [
            { title: "Flow row, 520 wide: the last box takes the rest of its row", width: 520 },
            { title: "Flow row, 240 wide: the filling box takes a row of its own", width: 240 },
            { title: "Flow row, 90 wide: a box wider than the row sticks out", width: 90 }
        ]
        delegate: GallerySection {
            id: section
            required property var modelData
            title: section.modelData.title
            Rectangle {
                width: section.modelData.width
                height: flow.height
                color: "transparent"
                border.width: 1
                border.color: Theme.hairline
                FlowRow {
                    id: flow
                    width: parent.width
                    spacing: 6
                    lineSpacing: 6
                    Box { label: "Screenshots" }
                    Box { label: "Invoices" }
                    Box { label: "Receipts from the shop" }
                    Box { label: "pdf" }
                    Box {
                        label: "fills the rest"
                        implicitWidth: 120
                        color: Theme.raised
                        FlowRow.fillsRow: true
                    }
                }
            }
        }
    }

    GallerySection {
        title: "Equal-width row at its own width, and 420 wide"
        EqualWidthRow {
            spacing: 8
            PillButton { text: "Review" }
            PillButton { text: "Tidy now"; variant: PillButton.Primary }
            PillButton { text: "Quit" }
        }
        EqualWidthRow {
            width: 420
            spacing: 8
            PillButton { text: "Review" }
            PillButton { text: "Tidy now"; variant: PillButton.Primary }
        }
    }
}
