pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// The menu that pop-up fields and dismiss controls open, in the theme's colours. While it
// is open, tooltips stay hidden.
Menu {
    id: root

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
    onAboutToShow: root.markOpen(true)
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
