pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Ziru.Design
import Ziru.Screens
import Ziru.Texts

// "About Ziru": the mark, the name and the version, then the notices of what Ziru is made
// with, the symbol set's licence in full. Escape or Close closes it.
Window {
    id: root

    HiddenFocusGuard {
        item: root.contentItem
    }

    title: qsTr("About %1").arg(Qt.application.displayName)
    color: Theme.canvas
    flags: Qt.Dialog
    width: 460
    height: 560
    minimumWidth: 460
    minimumHeight: 420

    FocusScope {
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: root.close()

        Rectangle {
            anchors.fill: parent
            color: Theme.canvas
            Accessible.ignored: true
        }

        Column {
            id: top
            x: 32
            y: 28
            width: parent.width - 64
            spacing: 6

            AppTile {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 64
            }
            PlainText {
                objectName: "aboutName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Qt.application.displayName
                textStyle: Theme.SectionTitle
                Accessible.role: Accessible.Heading
            }
            PlainText {
                objectName: "aboutVersion"
                visible: text.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: AboutInfo.versionLine
                textStyle: Theme.Meta
            }
            Item { width: 1; height: 12 }
            PlainText {
                width: parent.width
                text: qsTr("Made with")
                textStyle: Theme.GroupTitle
                Accessible.role: Accessible.Heading
            }
            PlainText {
                objectName: "aboutLibraries"
                width: parent.width
                text: AboutInfo.libraryNotices
                textStyle: Theme.Meta
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }
            Item { width: 1; height: 6 }
            PlainText {
                width: parent.width
                text: qsTr("Symbols")
                textStyle: Theme.GroupTitle
                Accessible.role: Accessible.Heading
            }
        }

        Rectangle {
            anchors.top: top.bottom
            anchors.topMargin: 8
            anchors.bottom: closeButton.top
            anchors.bottomMargin: 16
            x: 32
            width: parent.width - 64
            radius: 10
            color: Theme.surface

            Flickable {
                id: notice
                anchors.fill: parent
                anchors.margins: 12
                contentHeight: licence.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                PlainText {
                    id: licence
                    objectName: "aboutSymbolsLicence"
                    width: notice.width - 8
                    text: AboutInfo.symbolsLicence
                    textStyle: Theme.Meta
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                }
            }
        }

        PillButton {
            id: closeButton
            objectName: "aboutCloseButton"
            anchors.right: parent.right
            anchors.rightMargin: 32
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            text: qsTr("Close")
            variant: PillButton.Primary
            onClicked: root.close()
        }
    }
}
