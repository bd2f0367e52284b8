pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Gallery

Column {
    id: root

    spacing: 24

    GallerySection {
        title: "Pop-up menu, open"
        PopUpMenu {
            id: organise
            accessibilityTitle: "Organise files by"
            value: "Rules"
            PlainMenuItem { text: "Rules" }
            PlainMenuItem { text: "Month" }
            PlainMenuItem { text: "<b>Markup</b> shown as written" }
            // Opened once the page is in place, so the menu sits under the field.
            Timer {
                interval: 50
                running: true
                onTriggered: organise.open()
            }
        }
        Item {
            width: 1
            height: 110
        }
    }
}
