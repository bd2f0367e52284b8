pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Gallery

Column {
    id: root

    spacing: 24

    // A field that keeps its own list, as the rule editor does.
    component OwnedTokenField: TokenField {
        id: field
        width: 420
        separators: ", "
        onCommitRequested: text => {
            const known = [];
            const list = field.tokens.slice();
            for (const part of text.split(/[, ]/)) {
                const token = part.trim();
                if (token.length === 0)
                    continue;
                if (list.includes(token))
                    known.push(token);
                else
                    list.push(token);
            }
            field.tokens = list;
            field.pointOut(known);
        }
        onRemoveRequested: token => field.tokens = field.tokens.filter(t => t !== token)
    }

    GallerySection {
        title: "Token field: empty, with its prompt"
        OwnedTokenField {
            noun: "file type"
            prompt: "Add types, like pdf, docx"
        }
    }

    GallerySection {
        title: "Token field: chips, one name with markup, input filling the row"
        OwnedTokenField {
            noun: "start of the name"
            prompt: "Add names, like Screenshot, Invoice"
            tokens: ["Screenshot", "Invoice", "<b>bold</b>", "Scan"]
        }
    }

    GallerySection {
        title: "Token field: wrapping, focus on a chip"
        OwnedTokenField {
            id: focused
            width: 300
            noun: "file type"
            prompt: "Add types, like pdf, docx"
            tokens: ["pdf", "docx", "pages", "key", "numbers", "xlsx", "txt"]
            Component.onCompleted: focused.logic.focusChip("key")
        }
    }

    GallerySection {
        title: "Filter field: empty, and with text"
        Row {
            spacing: 16
            FilterField {
                prompt: "Filter"
                label: "Filter history"
            }
            FilterField {
                prompt: "Filter"
                label: "Filter history"
                text: "invoice <i>2026</i>"
            }
        }
    }
}
