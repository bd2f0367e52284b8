pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Gallery

Column {
    id: root

    spacing: 24

    GallerySection {
        title: "Category tones"
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: ["documents", "images", "screenshots", "videos", "audio", "archives", "codeAndData", "installers", "other", "trash", "bolt"]
                delegate: Chip {
                    required property string modelData
                    text: modelData
                    tone: Chip.Category
                    style: Theme.categoryStyle(modelData)
                }
            }
        }
    }

    GallerySection {
        title: "Gray, red, with a symbol, long text"
        Row {
            spacing: 8
            Chip { text: "3 more"; tone: Chip.Gray }
            Chip { text: "12 to Trash"; tone: Chip.Red; symbol: "trash" }
            Chip { text: "Off"; tone: Chip.Gray; symbol: "pause.circle" }
            Chip { text: "Needs a newer version"; tone: Chip.Category; style: Theme.categoryStyle("archives"); symbol: "exclamationmark.triangle" }
        }
    }

    GallerySection {
        title: "Source tags"
        Row {
            spacing: 8
            SourceTagChip { tag: "Desktop" }
            SourceTagChip { tag: "Downloads" }
            SourceTagChip { tag: "A very long folder name that does not fit" }
            SourceTagChip { tag: "<b>x</b>" }
            SourceTagChip { tag: "写真 📷" }
        }
    }
}
