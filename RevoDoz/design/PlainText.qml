pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// Every text of the application: one of the text styles, and never read as markup,
// so a file, folder, rule or token name shows exactly as written.
Text {
    id: root

    property int textStyle: Theme.Body
    // The colour when the style sets none; the quieter styles always use the secondary ink.
    property color ink: Theme.primaryInk

    textFormat: Text.PlainText
    font: Theme.font(root.textStyle)
    color: Theme.usesSecondaryInk(root.textStyle) ? Theme.secondaryInk : root.ink
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
}
