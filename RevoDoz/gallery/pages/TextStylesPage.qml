pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Gallery

Column {
    id: root

    spacing: 8

    Repeater {
        model: [
            { name: "display", style: Theme.Display, sample: "All tidy." },
            { name: "displayOnboarding", style: Theme.DisplayOnboarding, sample: "Welcome to Ziru" },
            { name: "hero", style: Theme.Hero, sample: "18" },
            { name: "heroWord", style: Theme.HeroWord, sample: "None" },
            { name: "subhead", style: Theme.Subhead, sample: "Files wait here until you press Move." },
            { name: "sectionTitle", style: Theme.SectionTitle, sample: "WATCHED FOLDERS" },
            { name: "groupTitle", style: Theme.GroupTitle, sample: "Screenshots" },
            { name: "body", style: Theme.Body, sample: "Move files older than a week. 写真 ✓ 📁" },
            { name: "meta", style: Theme.Meta, sample: "Moved 3 files · 09:41" },
            { name: "chip", style: Theme.Chip, sample: "12 to Trash" }
        ]
        delegate: Row {
            id: sample
            required property var modelData
            spacing: 16
            PlainText {
                width: 140
                anchors.baseline: sampleText.baseline
                text: sample.modelData.name
                textStyle: Theme.Meta
            }
            PlainText {
                id: sampleText
                text: sample.modelData.sample
                textStyle: sample.modelData.style
            }
        }
    }

    GallerySection {
        title: "Centred column (600 wide)"
        Rectangle {
            width: 600
            height: 40
            color: Theme.surface
            CenteredColumn {
                anchors.fill: parent
                Rectangle { width: parent.width; height: 40; color: Qt.alpha(Theme.accentColor, 0.2) }
            }
        }
    }

    GallerySection {
        title: "Symbols"
        Flow {
            width: parent.width
            spacing: 12
            Repeater {
                model: ["doc.text", "photo", "camera.viewfinder", "film", "music.note", "archivebox",
                    "chevron.left.forwardslash.chevron.right", "shippingbox", "folder", "folder.badge.plus", "trash",
                    "bolt", "exclamationmark", "exclamationmark.triangle", "checkmark", "checkmark.circle.fill",
                    "minus", "minus.circle", "plus", "xmark", "xmark.circle.fill", "calendar",
                    "line.3.horizontal.decrease", "line.3.horizontal", "pause.circle", "lock", "lock.fill",
                    "chevron.down", "chevron.right", "arrow.right", "arrow.uturn.backward", "arrow.clockwise",
                    "arrow.down.circle", "clock.arrow.circlepath", "info.circle", "sparkles", "wand.and.stars",
                    "tray.full", "hand.raised", "ellipsis", "ellipsis.circle", "magnifyingglass", "power", "bell",
                    "wifi", "battery.75percent", "slider.horizontal.3", "textformat.abc", "doc", "tray.glyph"]
                delegate: Symbol {
                    required property string modelData
                    name: modelData
                    size: 18
                    color: Theme.primaryInk
                }
            }
        }
    }
}
