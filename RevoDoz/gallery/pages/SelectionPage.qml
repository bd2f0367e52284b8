pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Gallery

Column {
    id: root

    spacing: 24

    GallerySection {
        title: "Selection checkbox: nothing, all, mixed"
        Row {
            spacing: 16
            SelectionCheckbox { checkState: Qt.Unchecked }
            SelectionCheckbox { checkState: Qt.Checked }
            SelectionCheckbox { checkState: Qt.PartiallyChecked }
        }
    }

    GallerySection {
        title: "Row selection fill: unfocused, list focused"
        Row {
            spacing: 16
            RowSelectionFill {
                width: 260
                height: 44
                radius: 10
                PlainText { x: 12; anchors.verticalCenter: parent.verticalCenter; text: "Selected rule" }
            }
            RowSelectionFill {
                width: 260
                height: 44
                radius: 10
                listHasFocus: true
                PlainText { x: 12; anchors.verticalCenter: parent.verticalCenter; text: "Selected, list focused" }
            }
        }
    }

    GallerySection {
        title: "Focus ring: outset 0 and 4"
        Row {
            spacing: 24
            Rectangle {
                id: plain
                width: 68
                height: 44
                radius: 10
                color: Theme.surface
                FocusRing { target: plain; shown: true; radius: 10 }
            }
            Rectangle {
                id: outset
                width: 68
                height: 44
                radius: 10
                color: Theme.surface
                FocusRing { target: outset; shown: true; outset: 4; radius: 14 }
            }
        }
    }

    GallerySection {
        title: "Backgrounds: tint, accent, accent gradient panel"
        Row {
            spacing: 16
            Item {
                width: 120
                height: 60
                TintedBackground { anchors.fill: parent; radius: 14; ink: Theme.colours[Theme.CatPink] }
            }
            Item {
                width: 120
                height: 60
                AccentSoftBackground { anchors.fill: parent; radius: 14 }
            }
            AccentGradientPanel {
                width: 240
                height: 60
                padding: 12
                PlainText { text: "Suggested rule"; textStyle: Theme.GroupTitle }
            }
        }
    }

    GallerySection {
        title: "Text link"
        Row {
            spacing: 24
            TextLinkButton { text: "Show in History" }
            TextLinkButton { text: "Disabled"; enabled: false }
        }
    }
}
