pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Screens

// The commands of one rule: the row's More menu, and its context menu with the keys
// that do the same while the list has focus.
ThemedMenu {
    id: root

    property bool showsShortcuts: false
    property bool needsNewerVersion: false
    property bool isEnabled: true
    property bool isFirstRule: false
    // The row has a shown row above it, below it.
    property bool canMoveUp: false
    property bool canMoveDown: false

    signal editRequested()
    signal duplicateRequested()
    signal moveRequested(int offset)
    signal moveToTopRequested()
    signal toggleRequested()
    signal deleteRequested()

    // The titles of the entries, in order; separators as "".
    function titles() {
        const list = [];
        for (let i = 0; i < root.count; ++i) {
            const entry = root.itemAt(i);
            list.push(entry && entry.text !== undefined ? entry.text : "");
        }
        return list;
    }

    // Only rules below the first of all rules, whatever the filter shows, offer it.
    function placeMoveToTop() {
        const index = root.indexOfItem(moveToTop);
        if (root.isFirstRule && index >= 0)
            root.takeItem(index);
        else if (!root.isFirstRule && index < 0)
            root.insertItem(root.indexOfItem(moveDown) + 1, moveToTop);
    }

    function indexOfItem(item) {
        for (let i = 0; i < root.count; ++i) {
            if (root.itemAt(i) === item)
                return i;
        }
        return -1;
    }

    // Closed by Escape or a choice, the menu gives the focus back (to the list), so the
    // list's keys go on working.
    FocusReturn {
        popup: root
    }

    onIsFirstRuleChanged: root.placeMoveToTop()
    Component.onCompleted: root.placeMoveToTop()

    readonly property PlainMenuItem moveToTopItem: PlainMenuItem {
        id: moveToTop
        objectName: "moveToTopItem"
        text: qsTr("Move to Top")
        onTriggered: root.moveToTopRequested()
    }

    PlainMenuItem {
        objectName: "editItem"
        text: qsTr("Edit…")
        shortcut: root.showsShortcuts ? qsTr("Return") : ""
        enabled: !root.needsNewerVersion
        onTriggered: root.editRequested()
    }
    PlainMenuItem {
        objectName: "duplicateItem"
        text: qsTr("Duplicate")
        shortcut: root.showsShortcuts ? qsTr("Ctrl+D") : ""
        enabled: !root.needsNewerVersion
        onTriggered: root.duplicateRequested()
    }
    PlainMenuItem {
        objectName: "toggleItem"
        text: root.isEnabled ? qsTr("Turn Off") : qsTr("Turn On")
        enabled: !root.needsNewerVersion
        onTriggered: root.toggleRequested()
    }
    MenuSeparator {}
    // The order decides which rule wins: one place at a time, without dragging.
    PlainMenuItem {
        objectName: "moveUpItem"
        text: qsTr("Move Up")
        shortcut: root.showsShortcuts ? qsTr("Alt+Up") : ""
        enabled: root.canMoveUp
        onTriggered: root.moveRequested(-1)
    }
    PlainMenuItem {
        id: moveDown
        objectName: "moveDownItem"
        text: qsTr("Move Down")
        shortcut: root.showsShortcuts ? qsTr("Alt+Down") : ""
        enabled: root.canMoveDown
        onTriggered: root.moveRequested(1)
    }
    MenuSeparator {}
    PlainMenuItem {
        objectName: "deleteItem"
        text: qsTr("Delete Rule")
        shortcut: root.showsShortcuts ? qsTr("Delete") : ""
        destructive: true
        onTriggered: root.deleteRequested()
    }
}
