pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// The menu that pop-up fields and dismiss controls open, in the theme's colours. While it
// is open, tooltips stay hidden.
Menu {
    id: root

    readonly property bool hasCheckableEntries: {
        for (let i = 0; i < root.count; ++i) {
            const entry = root.itemAt(i);
            if (entry && entry.checkable)
                return true;
        }
        return false;
    }
    // Whether this menu is counted among the open ones.
    property bool counted: false

    function markOpen(open) {
        if (open === root.counted)
            return;
        root.counted = open;
        if (open)
            OpenMenus.opened();
        else
            OpenMenus.closed();
    }

    padding: 5
    // The entries the menu makes itself, such as a submenu's, look like the others.
    delegate: PlainMenuItem {}
    contentItem: ListView {
        id: list
        implicitHeight: contentHeight
        model: root.contentModel
        interactive: Window.window ? contentHeight + root.topPadding + root.bottomPadding > Window.window.height : false
        clip: true
        currentIndex: root.currentIndex
        // Drawn while the entries scroll; nothing a screen reader should stop at.
        ScrollIndicator.vertical: ScrollIndicator {
            Accessible.ignored: true
        }
    }
    // As wide as the widest entry, so entry titles (names) are not cut short.
    implicitWidth: {
        let widest = 180;
        for (let i = 0; i < root.count; ++i) {
            const entry = root.itemAt(i);
            if (entry)
                widest = Math.max(widest, entry.implicitWidth);
        }
        return widest + root.leftPadding + root.rightPadding;
    }
    // A screen reader reads the entries in the order they sit in the list. An entry added
    // once the list was made sits beside the list's content instead of in it, read last
    // whatever its place (and not scrolled with the others): it joins them, in drawn order.
    function orderForReading() {
        const entries = [];
        for (let i = 0; i < root.count; ++i) {
            const entry = root.itemAt(i);
            if (entry.parent !== list.contentItem)
                entry.parent = list.contentItem;
            entries.push(entry);
        }
        ReadingOrder.arrange(entries);
    }

    onAboutToShow: {
        root.orderForReading();
        root.markOpen(true);
    }
    onAboutToHide: root.markOpen(false)
    Component.onDestruction: root.markOpen(false)

    background: Rectangle {
        implicitWidth: 180
        color: Theme.raised
        radius: 8
        border.width: 1
        border.color: Theme.hairlineStrong
    }
}
