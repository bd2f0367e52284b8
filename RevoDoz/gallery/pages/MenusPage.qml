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

    GallerySection {
        title: "Menu: shortcuts, the highlighted entry, a ticked one, a disabled one, a destructive one"
        Item {
            id: anchorItem
            width: 1
            height: 1
            ThemedMenu {
                id: commands
                PlainMenuItem { text: "Edit…"; shortcut: "Return" }
                PlainMenuItem { text: "Duplicate"; shortcut: "Ctrl+D" }
                PlainMenuItem { text: "Month folders"; checkable: true; checked: true }
                PlainMenuItem { text: "Turn On"; enabled: false }
                MenuSeparator {}
                PlainMenuItem { text: "Delete Rule"; shortcut: "Delete"; destructive: true }
            }
            Timer {
                interval: 80
                running: true
                onTriggered: {
                    commands.popup(anchorItem, 0, 0);
                    commands.currentIndex = 1;
                }
            }
        }
        Item {
            width: 1
            height: 190
        }
    }
}
