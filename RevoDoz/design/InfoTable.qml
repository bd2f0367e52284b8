pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// Labelled facts, top to bottom, divided by hairlines. Each row is one accessible element.
Column {
    id: root

    // Each entry: { label: string, value: string }; labels are distinct.
    property var rows: []

    spacing: 0

    Repeater {
        model: root.rows
        delegate: Column {
            id: entry
            required property var modelData
            required property int index
            width: root.width

            HairlineRule {
                visible: entry.index >= 1
                width: parent.width
            }

            Item {
                width: parent.width
                height: Math.max(label.implicitHeight, value.implicitHeight) + 16
                Accessible.role: Accessible.StaticText
                Accessible.name: entry.modelData.label + ", " + entry.modelData.value

                PlainText {
                    id: label
                    y: 8
                    text: entry.modelData.label
                    textStyle: Theme.Meta
                    Accessible.ignored: true
                }
                PlainText {
                    id: value
                    anchors.right: parent.right
                    anchors.baseline: label.baseline
                    width: Math.min(implicitWidth, parent.width - label.implicitWidth - 16)
                    text: entry.modelData.value
                    textStyle: Theme.Body
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignRight
                    Accessible.ignored: true
                }
            }
        }
    }
}
