pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models

// Ask first or Automatic. It shows the stored setting; choosing Automatic may raise the
// question about waiting files instead of switching.
SegmentedControl {
    id: root

    required property PopoverModel popover
    required property bool autoTidy
    required property bool isEnabled

    label: qsTr("Mode")
    selection: root.autoTidy
    enabled: root.isEnabled
    options: [
        { value: false, title: qsTr("Ask first"), symbol: "hand.raised" },
        { value: true, title: qsTr("Automatic"), symbol: "bolt" },
    ]
    hoverEnabled: true

    onActivated: value => root.popover.setAutomatic(value)

    PlainToolTip {
        visible: root.hovered
        text: qsTr("Ask first shows new files in Review. Automatic tidies them for you, and you can undo.")
    }
}
