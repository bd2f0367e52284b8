pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models

// One rule of the Rules list: handle, tile, name with its chips, where its files go,
// what it matches, its switch and its More menu. Selection, keys and reordering are
// the list's; the row reports clicks and menu choices.
Item {
    id: root

    required property string ruleId
    required property string name
    required property string title
    required property bool isEnabled
    required property bool needsNewerVersion
    required property bool isInactive
    required property bool isTrash
    required property string category
    required property string destinationText
    required property string summary
    required property string accessibilityLabel
    required property int position
    required property bool isFirstRule

    property bool isSelected: false
    property bool listHasFocus: false
    // Reordering by drag: only while the list is not filtered.
    property bool dragEnabled: false
    // How far the row is being dragged, 0 when it is not.
    readonly property real dragOffset: drag.active ? drag.centroid.scenePosition.y - drag.centroid.scenePressPosition.y : 0
    readonly property bool isDragged: drag.active
    readonly property bool isHovered: hover.hovered
    readonly property bool roundsTop: root.position === RuleRowPosition.RowPosition.only || root.position === RuleRowPosition.RowPosition.first
    readonly property bool roundsBottom: root.position === RuleRowPosition.RowPosition.only || root.position === RuleRowPosition.RowPosition.last
    // A shown row above, below: where Move Up and Move Down can go.
    readonly property bool canMoveUp: !root.roundsTop
    readonly property bool canMoveDown: !root.roundsBottom
    readonly property alias moreButton: more

    signal selectRequested()
    signal editRequested()
    signal duplicateRequested()
    signal deleteRequested()
    signal moveToTopRequested()
    signal toggleRequested()
    signal moveRequested(int offset)
    // The drag ended this far from where it began.
    signal dropped(real offset)

    function openContextMenu(x, y) {
        contextMenu.popup(root, x, y);
    }

    implicitWidth: 640
    implicitHeight: 56

    HoverHandler {
        id: hover
    }

    // The outline: 14-point corners at the ends of the list, square between.
    Item {
        id: outline
        anchors.fill: parent
        clip: true

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: root.roundsTop ? 0 : -14
            anchors.bottomMargin: root.roundsBottom ? 0 : -14
            radius: 14
            color: root.isHovered && !root.isSelected ? Theme.surfaceHover : Theme.surface
        }
        // One radius all round: 14 at an end of the list, a tighter 8 between rows.
        RowSelectionFill {
            anchors.fill: parent
            visible: root.isSelected
            radius: root.roundsTop || root.roundsBottom ? 14 : 8
            ringRadius: root.roundsTop || root.roundsBottom ? 12 : 6
            listHasFocus: root.listHasFocus
        }
    }

    HairlineRule {
        objectName: "divider"
        visible: root.position === RuleRowPosition.RowPosition.first || root.position === RuleRowPosition.RowPosition.middle
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 78
        anchors.right: parent.right
        anchors.rightMargin: 12
    }

    MouseArea {
        id: clicks
        objectName: "rowArea"
        anchors.left: parent.left
        anchors.right: toggle.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: mouse => {
            if (mouse.button === Qt.RightButton) {
                root.selectRequested();
                root.openContextMenu(mouse.x, mouse.y);
            }
        }
        onClicked: mouse => {
            if (mouse.button === Qt.LeftButton)
                root.selectRequested();
        }
        onDoubleClicked: mouse => {
            if (mouse.button === Qt.LeftButton)
                root.editRequested();
        }

        // Inside the area, so that it sees the press before the area takes it.
        DragHandler {
            id: drag
            target: null
            enabled: root.dragEnabled
            xAxis.enabled: false
            acceptedButtons: Qt.LeftButton
            property real lastOffset: 0
            onCentroidChanged: {
                if (drag.active)
                    drag.lastOffset = drag.centroid.scenePosition.y - drag.centroid.scenePressPosition.y;
            }
            onActiveChanged: {
                if (drag.active) {
                    drag.lastOffset = 0;
                    root.selectRequested();
                } else {
                    root.dropped(drag.lastOffset);
                }
            }
        }
    }

    Row {
        id: content
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Symbol {
            objectName: "handle"
            anchors.verticalCenter: parent.verticalCenter
            name: "line.3.horizontal"
            size: 11
            color: Theme.ink3
        }

        CategorySquircle {
            anchors.verticalCenter: parent.verticalCenter
            size: 28
            style: Theme.categoryStyle(root.category)
            opacity: root.isInactive ? 0.55 : 1
            Rectangle {
                anchors.fill: parent
                visible: root.isInactive
                radius: 7
                color: Theme.surface
                opacity: 0.6
            }
        }

        Column {
            id: textBlock
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, root.width - 12 - 11 - 12 - 28 - 12 - 12 - summaryText.width - 12 - toggle.width - 12 - 24 - 12)
            spacing: 2
            opacity: root.isInactive ? 0.55 : 1

            Row {
                spacing: 8
                width: parent.width

                PlainText {
                    id: titleText
                    objectName: "title"
                    width: Math.min(implicitWidth, parent.width - chips.width - (chips.width > 0 ? 8 : 0))
                    text: root.title
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
                Row {
                    id: chips
                    spacing: 8
                    anchors.verticalCenter: titleText.verticalCenter
                    Chip {
                        objectName: "trashChip"
                        Accessible.ignored: true
                        visible: root.isTrash
                        text: qsTr("Trash")
                        tone: Chip.Red
                    }
                    Chip {
                        objectName: "statusChip"
                        Accessible.ignored: true
                        visible: root.needsNewerVersion || !root.isEnabled
                        text: root.needsNewerVersion ? qsTr("Needs a newer version") : qsTr("Off")
                        tone: Chip.Gray
                    }
                }
            }
            Row {
                spacing: 4
                width: parent.width
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.isTrash ? "trash" : "arrow.right"
                    size: 9
                    color: Theme.secondaryInk
                }
                PlainText {
                    objectName: "destination"
                    width: Math.min(implicitWidth, parent.width - 13)
                    text: root.destinationText
                    textStyle: Theme.Meta
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
            }

            // The row's own name says all of it, chips included.
            Accessible.ignored: true
        }
    }

    PlainText {
        id: summaryText
        objectName: "summary"
        anchors.right: toggle.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, 220)
        horizontalAlignment: Text.AlignRight
        text: root.summary
        textStyle: Theme.Meta
        elide: Text.ElideRight
        maximumLineCount: 1
        opacity: root.isInactive ? 0.55 : 1
        Accessible.ignored: true

        HoverHandler {
            id: summaryHover
        }
        PlainToolTip {
            visible: summaryHover.hovered && root.summary.length > 0
            text: root.summary
        }
    }

    Switch {
        id: toggle
        objectName: "toggle"
        anchors.right: more.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        checked: root.isEnabled
        enabled: !root.needsNewerVersion
        focusPolicy: Qt.NoFocus
        padding: 0
        implicitWidth: 32
        implicitHeight: 18
        indicator: Rectangle {
            implicitWidth: 32
            implicitHeight: 18
            radius: 9
            color: toggle.checked ? Theme.accentColor : Theme.hairlineStrong
            opacity: toggle.enabled ? 1 : 0.4
            Rectangle {
                x: toggle.checked ? parent.width - width - 2 : 2
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                radius: 7
                color: Theme.white
                MotionBehavior on x {}
            }
        }
        contentItem: Item {}
        // The book holds the state: a click asks for the change and the row follows it.
        onToggled: {
            toggle.checked = Qt.binding(() => root.isEnabled);
            root.toggleRequested();
        }
        Accessible.role: Accessible.CheckBox
        // The rule's name; "Untitled" rather than no name at all.
        Accessible.name: root.title
        Accessible.checkable: true
        Accessible.checked: root.isEnabled
        Accessible.onPressAction: if (toggle.enabled) root.toggleRequested()
        Accessible.onToggleAction: if (toggle.enabled) root.toggleRequested()
    }

    RuleMoreButton {
        id: more
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        isShown: root.isHovered || root.isSelected
        onOpenRequested: moreMenu.popup(more, 0, more.height)
    }

    RuleMenu {
        id: moreMenu
        objectName: "moreMenu"
        needsNewerVersion: root.needsNewerVersion
        isEnabled: root.isEnabled
        isFirstRule: root.isFirstRule
        canMoveUp: root.canMoveUp
        canMoveDown: root.canMoveDown
        onEditRequested: root.editRequested()
        onDuplicateRequested: root.duplicateRequested()
        onMoveRequested: offset => root.moveRequested(offset)
        onMoveToTopRequested: root.moveToTopRequested()
        onToggleRequested: root.toggleRequested()
        onDeleteRequested: root.deleteRequested()
    }

    RuleMenu {
        id: contextMenu
        objectName: "contextMenu"
        showsShortcuts: true
        needsNewerVersion: root.needsNewerVersion
        isEnabled: root.isEnabled
        isFirstRule: root.isFirstRule
        canMoveUp: root.canMoveUp
        canMoveDown: root.canMoveDown
        onEditRequested: root.editRequested()
        onDuplicateRequested: root.duplicateRequested()
        onMoveRequested: offset => root.moveRequested(offset)
        onMoveToTopRequested: root.moveToTopRequested()
        onToggleRequested: root.toggleRequested()
        onDeleteRequested: root.deleteRequested()
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: root.accessibilityLabel
    Accessible.selected: root.isSelected
    Accessible.selectable: true
    // The list keeps the keyboard focus; a screen reader follows its selected row.
    Accessible.focusable: true
    Accessible.focused: root.isSelected && root.listHasFocus
    // As a double click does: its first click selects, the second opens the rule.
    Accessible.onPressAction: {
        root.selectRequested();
        root.editRequested();
    }
}
