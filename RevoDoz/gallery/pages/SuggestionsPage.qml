pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Gallery

Column {
    id: root

    spacing: 24

    readonly property var addRule: ({ title: "Add Rule", label: "Add a rule for Screenshots", isPrimary: true, perform: () => {} })
    readonly property var notNow: ({ title: "Not Now", perform: () => {} })
    readonly property var dismissMenu: [
        { title: "Not now", perform: () => {} },
        { title: "Never suggest this", perform: () => {} }
    ]

    GallerySection {
        title: "Suggestion card, wide"
        SuggestionCard {
            width: parent.width
            symbol: "folder.badge.plus"
            headline: "Put screenshots in Screenshots?"
            detail: "12 screenshots are waiting on the Desktop."
            action: root.addRule
            secondary: root.notNow
            dismissTitle: "Dismiss suggestion"
        }
    }

    GallerySection {
        title: "Suggestion card, narrow: buttons on a second line; with a link and a dismiss menu"
        SuggestionCard {
            width: 380
            symbol: "wand.and.stars"
            headline: "You moved 3 invoices back to Downloads"
            detail: "Stop tidying pdf files that start with Invoice?"
            action: root.addRule
            footnote: ({ title: "Show the rule", perform: () => {} })
            dismissTitle: "Dismiss suggestion"
            dismissMenu: root.dismissMenu
        }
    }

    GallerySection {
        title: "Suggestion card: added, main button not primary, long texts, markup shown literally"
        SuggestionCard {
            width: 560
            symbol: "checkmark"
            headline: "Rule added: <b>Screenshots</b> now go to a folder with a very long name that needs two lines"
            detail: "Files named like Screenshot 2026-11-02 at 10.41.22 will move there from now on, every one of them, however many there are."
            action: ({ title: "Undo", isPrimary: false, perform: () => {} })
            dismissTitle: "Dismiss suggestion"
        }
    }

    GallerySection {
        title: "Dismiss button on its own: plain, and with a menu"
        Row {
            spacing: 16
            SuggestionDismissButton {
                title: "Dismiss"
            }
            SuggestionDismissButton {
                title: "Dismiss options"
                menu: root.dismissMenu
            }
        }
    }
}
