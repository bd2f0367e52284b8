pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Gallery

Column {
    id: root

    spacing: 24

    GallerySection {
        title: "Token field: the input has the focus, a token half typed"
        TokenField {
            id: field
            width: 420
            noun: "file type"
            prompt: "Add types, like pdf, docx"
            separators: ","
            tokens: ["pdf", "docx"]
            text: "xls"
            Component.onCompleted: field.logic.focusInput()
        }
    }
}
