pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The headline: the number of waiting files (or a word when none wait), the sentence
// saying where they wait, and the two biggest destinations with a chip for the rest.
// Read as one element.
Column {
    id: root

    // The PopoverState of the moment.
    required property var popoverState

    readonly property bool counting: root.popoverState.headline.kind === PopoverEnums.HeadlineKind.count

    spacing: 0
    Accessible.role: Accessible.StaticText
    Accessible.name: PopupTexts.heroAccessibilityLabel(root.popoverState)

    PlainText {
        id: big
        objectName: "heroNumber"
        width: root.width
        text: root.counting ? Number(root.popoverState.headline.count).toLocaleString(Qt.locale(), "f", 0)
                            : PopupTexts.heroWord(root.popoverState.headline)
        textStyle: root.counting ? Theme.Hero : Theme.HeroWord
        // A long number or translation shrinks to 80 % before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.floor(Theme.font(big.textStyle).pixelSize * 0.8)
        maximumLineCount: 1
        Accessible.ignored: true
    }

    PlainText {
        objectName: "heroSentence"
        width: root.width
        text: PopupTexts.heroSentence(root.popoverState)
        textStyle: Theme.Subhead
        wrapMode: Text.Wrap
        maximumLineCount: 2
        Accessible.ignored: true
    }

    Item {
        width: root.width
        height: 14
        visible: chips.visible
    }

    Row {
        id: chips
        objectName: "chips"
        visible: root.counting && root.popoverState.chips.length > 0
        spacing: 8
        Accessible.ignored: true

        Repeater {
            model: root.counting ? root.popoverState.chips : []

            Chip {
                required property var modelData
                text: PopupTexts.chipText(modelData)
                tone: modelData.isTrash ? Chip.Red : Chip.Category
                style: Theme.categoryStyle(modelData.isTrash ? "trash" : modelData.category)
                symbol: modelData.isTrash ? "trash" : ""
                maximumWidth: (root.width - 16) / 2.5
                Accessible.ignored: true
            }
        }

        Chip {
            visible: root.popoverState.moreFiles >= 1
            text: PopupTexts.moreFilesChipText(root.popoverState.moreFiles)
            tone: Chip.Gray
            Accessible.ignored: true
        }
    }
}
