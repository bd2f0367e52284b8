pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The main window's left column: the application's mark and name with the primary
// menu, the screens with the watched folders between History and Settings, and the
// watching status. It keeps no state: the selection is the sidebar model's, and a row
// chosen here is applied there. The list takes the keyboard focus for the window.
FocusScope {
    id: root

    required property SidebarModel sidebar
    required property SidebarFooterModel footer
    // The header's menu button asks for the primary menu under `button`.
    signal menuRequested(Item button)

    // The row list: the window's focus target.
    readonly property alias rowList: rowList

    readonly property var screenRows: [
        { key: "review", title: qsTr("Review"), symbol: "tray.full" },
        { key: "rules", title: qsTr("Rules"), symbol: "slider.horizontal.3" },
        { key: "history", title: qsTr("History"), symbol: "clock.arrow.circlepath" },
    ]
    // Every row's key, top to bottom: the order of the arrow keys.
    readonly property var keys: {
        const keys = ["review", "rules", "history"]
        for (const folder of root.sidebar.folders)
            keys.push(folder.key)
        keys.push("settings")
        return keys
    }

    function badgeFor(key) {
        if (key === "review")
            return root.sidebar.reviewBadge
        if (key === "rules")
            return root.sidebar.ruleBadge
        return ""
    }

    function step(offset) {
        const index = root.keys.indexOf(root.sidebar.selection)
        const next = index < 0 ? 0 : Math.max(0, Math.min(root.keys.length - 1, index + offset))
        root.sidebar.select(root.keys[next])
    }

    // The selected row stays in sight when the rows are more than the sidebar shows,
    // however it was chosen.
    function revealSelection() {
        for (let i = 0; i < rows.children.length; ++i) {
            const row = rows.children[i]
            if (row.selected === true) {
                const top = row.mapToItem(scroller.contentItem, 0, 0).y
                follower.show(top, top + row.height)
                return
            }
        }
    }
    Connections {
        target: root.sidebar

        function onSelectionChanged() {
            Qt.callLater(root.revealSelection)
        }
    }

    implicitWidth: 216

    Rectangle {
        anchors.fill: parent
        color: Theme.raised
        Accessible.ignored: true
    }
    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.hairline
        Accessible.ignored: true
    }

    Item {
        id: brand
        objectName: "sidebarBrand"
        width: root.width
        height: 20 + 8 + 16

        Row {
            x: 16
            y: 8
            spacing: 8
            Accessible.role: Accessible.Heading
            Accessible.name: Qt.application.displayName

            AppTile {
                anchors.verticalCenter: parent.verticalCenter
                size: 20
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: Qt.application.displayName
                font.pixelSize: 17
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
        }
        IconButton {
            id: menuButton
            objectName: "primaryMenuButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 4
            symbol: "line.3.horizontal"
            symbolSize: 14
            title: qsTr("Menu")
            onClicked: root.menuRequested(menuButton)
        }
    }

    Flickable {
        id: scroller
        anchors.top: brand.bottom
        anchors.bottom: footerItem.top
        width: root.width
        contentHeight: rowList.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        FocusFollower {
            id: follower
            flickable: scroller
        }

        FocusScope {
            id: rowList
            objectName: "sidebarList"
            width: scroller.width
            height: rows.implicitHeight + 8
            focus: true
            activeFocusOnTab: true

            Keys.onUpPressed: root.step(-1)
            Keys.onDownPressed: root.step(1)
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Sidebar")

            Column {
                id: rows
                x: 8
                width: rowList.width - 16
                spacing: 2

                Repeater {
                    model: root.screenRows

                    SidebarRow {
                        required property var modelData

                        width: rows.width
                        key: modelData.key
                        objectName: "row_" + modelData.key
                        title: modelData.title
                        symbol: modelData.symbol
                        badge: root.badgeFor(modelData.key)
                        selected: root.sidebar.selection === modelData.key
                        listHasFocus: rowList.activeFocus
                        onChosen: (key) => { rowList.forceActiveFocus(); root.sidebar.select(key) }
                    }
                }

                Item {
                    width: rows.width
                    height: visible ? 28 : 0
                    visible: root.sidebar.folders.length > 0

                    PlainText {
                        objectName: "watchingHeader"
                        x: 8
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 4
                        text: qsTr("Watching")
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        ink: Theme.secondaryInk
                        Accessible.role: Accessible.Heading
                    }
                }

                Repeater {
                    model: root.sidebar.folders

                    SidebarRow {
                        required property var modelData

                        width: rows.width
                        key: modelData.key
                        objectName: "folder_" + modelData.title
                        title: modelData.title
                        symbol: modelData.symbol
                        badge: modelData.badge
                        selected: root.sidebar.selection === modelData.key
                        listHasFocus: rowList.activeFocus
                        onChosen: (key) => { rowList.forceActiveFocus(); root.sidebar.select(key) }
                    }
                }

                Item {
                    width: rows.width
                    height: 10
                }

                SidebarRow {
                    width: rows.width
                    key: "settings"
                    objectName: "row_settings"
                    title: qsTr("Settings")
                    symbol: "gearshape"
                    selected: root.sidebar.selection === "settings"
                    listHasFocus: rowList.activeFocus
                    onChosen: (key) => { rowList.forceActiveFocus(); root.sidebar.select(key) }
                }
            }
        }
    }

    SidebarFooter {
        id: footerItem
        anchors.bottom: parent.bottom
        width: root.width
        footer: root.footer
    }
}
