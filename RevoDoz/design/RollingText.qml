pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// A text whose changed characters roll to their new value when `animatesChanges` is
// set and motion is not reduced: the part shared with the old text stays put, the
// changed middle slides up and out while the new one slides in. Otherwise, and for a
// text that wraps, the new text shows at once.
Item {
    id: root

    property string text
    property int textStyle: Theme.Body
    property bool animatesChanges: false
    readonly property bool rolling: roll.running
    readonly property real baselineOffset: label.baselineOffset
    readonly property alias font: label.font
    readonly property alias color: label.color
    readonly property alias textFormat: label.textFormat

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    property string shownText: root.text
    property string prefix
    property string oldMiddle
    property string newMiddle
    property string suffix

    function split(before, after) {
        let start = 0;
        while (start < before.length && start < after.length && before[start] === after[start])
            ++start;
        let end = 0;
        while (end < before.length - start && end < after.length - start
               && before[before.length - 1 - end] === after[after.length - 1 - end])
            ++end;
        root.prefix = after.slice(0, start);
        root.oldMiddle = before.slice(start, before.length - end);
        root.newMiddle = after.slice(start, after.length - end);
        root.suffix = after.slice(after.length - end);
    }

    onTextChanged: {
        const before = root.shownText;
        roll.stop();
        const fits = measure.widthOf(root.text) <= root.width && measure.widthOf(before) <= root.width;
        if (root.animatesChanges && !Motion.reduce && before.length > 0 && fits) {
            root.split(before, root.text);
            roll.restart();
        }
        root.shownText = root.text;
    }

    TextMetrics {
        id: measure
        font: label.font
        function widthOf(text) { measure.text = text; return measure.advanceWidth; }
    }

    PlainText {
        id: label
        width: root.width
        text: root.shownText
        textStyle: root.textStyle
        wrapMode: Text.Wrap
        visible: !roll.running
    }

    // The rolling copy, on one line, shown only while it rolls.
    Row {
        id: rollingRow
        visible: roll.running
        Accessible.ignored: true

        PlainText { text: root.prefix; textStyle: root.textStyle; elide: Text.ElideNone }
        Item {
            id: window
            clip: true
            width: Math.max(oldPart.implicitWidth, newPart.implicitWidth)
            height: newPart.implicitHeight

            PlainText { id: oldPart; text: root.oldMiddle; textStyle: root.textStyle; elide: Text.ElideNone }
            PlainText { id: newPart; text: root.newMiddle; textStyle: root.textStyle; elide: Text.ElideNone }
        }
        PlainText { text: root.suffix; textStyle: root.textStyle; elide: Text.ElideNone }
    }

    ParallelAnimation {
        id: roll
        NumberAnimation {
            target: oldPart; property: "y"; from: 0; to: -window.height
            duration: Motion.quickSpringDuration; easing.type: Motion.quickSpringEasing
        }
        NumberAnimation {
            target: newPart; property: "y"; from: window.height; to: 0
            duration: Motion.quickSpringDuration; easing.type: Motion.quickSpringEasing
        }
    }
}
