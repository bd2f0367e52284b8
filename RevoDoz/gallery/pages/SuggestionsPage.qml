pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Gallery

Column {
    id: root

    spacing: 24

    NoticeAction {
        id: addRule
        title: "Add Rule"
        label: "Add a rule for Screenshots"
        isPrimary: true
    }
    NoticeAction {
        id: notNow
        title: "Not Now"
    }
    NoticeAction {
        id: showRule
        title: "Show the rule"
    }
    NoticeAction {
        id: undo
        title: "Undo"
    }
    NoticeAction {
        id: later
        title: "Not now"
    }
    NoticeAction {
        id: never
        title: "Never suggest this"
    }

    GallerySection {
        title: "Suggestion card, wide"
        SuggestionCard {
            width: parent.width
            symbol: "folder.badge.plus"
            headline: "Put screenshots in Screenshots?"
            detail: "12 screenshots are waiting on the Desktop."
            action: addRule
            secondary: notNow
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
            action: addRule
            footnote: showRule
            dismissTitle: "Dismiss suggestion"
            dismissMenu: [later, never]
        }
    }

    GallerySection {
        title: "Suggestion card: added, main button not primary, long texts, markup shown literally"
        SuggestionCard {
            width: 560
            symbol: "checkmark"
            headline: "Rule added: <b>Screenshots</b> now go to a folder with a very long name that needs two lines"
            detail: "Files named like Screenshot 2026-11-02 at 10.41.22 will move there from now on, every one of them, however many there are."
            action: undo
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
                menu: [later, never]
            }
        }
    }
}
