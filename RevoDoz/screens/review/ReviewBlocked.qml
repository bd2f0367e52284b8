pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// Every watched folder is unreadable: which ones, why, and what the user can do.
Item {
    id: root

    property var folders: []
    required property ReviewModel review
    required property SidebarFooterModel footer
    required property Preferences preferences

    // Denied wins over missing: permissions are what the user can fix.
    readonly property bool denied: {
        const access = root.review.unreadableFolders
        for (const path of root.folders) {
            if (access[path] === "denied")
                return true
        }
        return false
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(root.width - 64, 460)
        spacing: 16

        CategorySquircle {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 56
            style: Theme.style("lock", Theme.CatGold)
        }
        Column {
            width: parent.width
            Accessible.role: Accessible.StaticText
            Accessible.name: title.text + " " + subtitle.text
            PlainText {
                id: title
                objectName: "blockedTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: ReviewScreenTexts.blockedTitle(root.denied)
                textStyle: Theme.HeroWord
                Accessible.ignored: true
            }
            PlainText {
                id: subtitle
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: ReviewScreenTexts.blockedSubtitle(root.folders)
                textStyle: Theme.HeroWord
                color: Theme.ink3
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
        PlainText {
            objectName: "blockedMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ReviewScreenTexts.blockedMessage(root.denied, root.folders)
            textStyle: Theme.Subhead
            wrapMode: Text.Wrap
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            topPadding: 8

            PillButton {
                objectName: "blockedPrimaryButton"
                // Here the system has no settings page for folder access: the folder's
                // own permissions are what to check, so show it in the file manager.
                text: root.denied ? qsTr("Show in File Manager") : qsTr("Check Again")
                variant: PillButton.Primary
                size: PillButton.Large
                onClicked: root.denied ? root.footer.openFolderAccessSettings() : root.review.rescan()
            }
            PillButton {
                objectName: "stopWatchingButton"
                visible: root.folders.length === 1
                text: root.folders.length === 1 ? ReviewScreenTexts.stopWatchingTitle(root.folders[0]) : ""
                variant: PillButton.Secondary
                size: PillButton.Large
                onClicked: {
                    const path = root.folders[0]
                    root.preferences.watchedFolders = root.preferences.watchedFolders.filter(folder => folder !== path)
                }
            }
        }
    }
}
