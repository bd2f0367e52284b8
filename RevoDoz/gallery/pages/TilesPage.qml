pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Gallery

Column {
    id: root

    spacing: 24

    GallerySection {
        title: "Category squircles, 28 and 56"
        Flow {
            width: parent.width
            spacing: 10
            Repeater {
                model: ["documents", "images", "screenshots", "videos", "audio", "archives", "codeAndData", "installers", "other", "trash", "folder", "bolt"]
                delegate: Column {
                    id: tile
                    required property string modelData
                    spacing: 6
                    CategorySquircle { style: Theme.categoryStyle(tile.modelData); size: 28 }
                    CategorySquircle { style: Theme.categoryStyle(tile.modelData); size: 56 }
                }
            }
            CategorySquircle { style: Theme.style("exclamationmark", Theme.CatGold); size: 20 }
            CategorySquircle { style: Theme.style("checkmark", Theme.AccentInk); size: 20 }
        }
    }

    GallerySection {
        title: "App tile and tray glyph"
        Row {
            spacing: 16
            AppTile { size: 28 }
            AppTile { size: 64 }
            AppTile { size: 128 }
            Symbol { name: "tray.glyph"; size: 22; color: Theme.primaryInk }
        }
    }

    GallerySection {
        title: "Cards"
        Row {
            spacing: 16
            Card {
                padding: 16
                width: 260
                PlainText { text: "A card with padding 16"; width: 228 }
            }
            Card {
                padding: 0
                width: 260
                height: 40
                PlainText { x: 8; y: 12; text: "Padding 0" }
            }
        }
    }

    GallerySection {
        title: "Screen header"
        ScreenHeader {
            width: parent.width
            title: "12 files to tidy"
            subtitle: "From Desktop and Downloads"
            PillButton { text: "Move 12 Files"; variant: PillButton.Primary }
        }
        ScreenHeader {
            width: parent.width
            title: "History"
            subtitle: "<b>x</b> stays as written"
        }
    }

    GallerySection {
        title: "Info table"
        InfoTable {
            width: 360
            rows: [
                { label: "Last", value: "Today at 09:41" },
                { label: "Watching", value: "Desktop, Downloads and a much longer folder name that wraps" },
                { label: "Moved", value: "1,234" }
            ]
        }
    }
}
