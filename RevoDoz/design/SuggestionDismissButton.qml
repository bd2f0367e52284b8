pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// The small cross that dismisses a suggestion: at once, or, given a menu, by
// opening a menu of ways to dismiss (then `dismissed` is never emitted). Its
// title is its accessible name and its tooltip.
IconButton {
    id: root

    // Optional entries of the dismiss menu, in order; titles distinct.
    property list<NoticeAction> menu
    readonly property bool hasMenu: root.menu.length > 0
    readonly property ThemedMenu dismissMenu: ThemedMenu {}

    // The entries follow `menu` as a whole: rebuilt on every change of the list.
    function rebuildMenu() {
        while (dismissMenu.count > 0) {
            const old = dismissMenu.takeItem(0);
            if (old)
                old.destroy();
        }
        for (let i = 0; i < root.menu.length; ++i)
            dismissMenu.addItem(entryComponent.createObject(root, { entryAction: root.menu[i] }));
    }

    onMenuChanged: root.rebuildMenu()
    Component.onCompleted: root.rebuildMenu()

    Component {
        id: entryComponent
        PlainMenuItem {
            id: entry
            required property NoticeAction entryAction
            text: entry.entryAction.title
            Accessible.description: entry.entryAction.hint
            onTriggered: entry.entryAction.triggered()
        }
    }

    signal dismissed()

    symbol: "xmark"
    symbolSize: 11
    ink: Theme.secondaryInk
    side: 28
    onClicked: {
        if (root.hasMenu)
            dismissMenu.popup(root, 0, root.height);
        else
            root.dismissed();
    }
    Accessible.role: root.hasMenu ? Accessible.ButtonMenu : Accessible.Button
}
