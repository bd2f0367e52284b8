pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Texts

// One suggested rule: a tile, its title, where its files would go (or went) and the
// caller's controls at the trailing edge. Used by the first-run preview and the Rules
// screen.
Item {
    id: root

    // The suggestion's values: kind (0 file type, 1 name cluster), fileExtension,
    // word, fileCount, examples.
    required property var suggestion
    // The watched folder that holds the files; undefined when unknown.
    property var watchedFolder
    // The destination folder's name as shown.
    property string folder
    property bool isAdded: false
    // Shown in place of the examples; undefined shows the examples.
    property var note
    property real minHeight: 48
    // The caller's controls.
    default property alias trailing: trailingHolder.data

    readonly property string title: FirstRunTexts.suggestionTitle(root.suggestion.kind,
        root.suggestion.fileExtension, root.suggestion.word, root.suggestion.fileCount)
    readonly property string destination: FirstRunTexts.suggestionDestinationText(root.watchedFolder, root.folder)
    readonly property string subline: FirstRunTexts.suggestionSubline(root.watchedFolder, root.folder, root.isAdded)
    readonly property bool hasNote: root.note !== undefined && root.note !== null && root.note !== ""
    readonly property string examples: root.hasNote ? root.note
        : FirstRunTexts.suggestionExamplesText(root.suggestion.kind, root.suggestion.fileExtension,
            root.suggestion.word, root.suggestion.fileCount, root.suggestion.examples)
    readonly property string label: FirstRunTexts.suggestionRowLabel(root.suggestion.kind,
        root.suggestion.fileExtension, root.suggestion.word, root.suggestion.fileCount, root.suggestion.examples,
        root.watchedFolder, root.folder, root.isAdded, root.note)

    width: parent ? parent.width : implicitWidth
    implicitWidth: 480
    implicitHeight: Math.max(root.minHeight, Math.max(content.implicitHeight, trailingHolder.childrenRect.height) + 8)
    Accessible.role: Accessible.Grouping

    Item {
        id: content

        anchors.left: parent.left
        anchors.right: trailingHolder.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        implicitHeight: column.implicitHeight
        height: column.implicitHeight

        Accessible.role: Accessible.StaticText
        Accessible.name: root.label

        Symbol {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            name: root.isAdded ? "checkmark.circle.fill" : root.suggestion.kind === 1 ? "textformat.abc" : "doc"
            size: 18
            color: root.isAdded ? Theme.accentColor : Theme.secondaryInk
        }

        Column {
            id: column
            anchors.left: icon.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            PlainText {
                width: parent.width
                text: root.title
                textStyle: Theme.GroupTitle
                Accessible.ignored: true
            }
            SuggestionSubline {
                width: parent.width
                examples: root.isAdded ? "" : root.examples
                subline: root.subline
            }
        }

        HoverHandler {
            id: hover
        }
        PlainToolTip {
            visible: hover.hovered
            text: root.destination
        }
    }

    Item {
        id: trailingHolder
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
