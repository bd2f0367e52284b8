pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A titled block of one gallery page.
Column {
    id: root

    property string title

    width: parent ? parent.width : 0
    spacing: 10

    PlainText {
        text: root.title
        textStyle: Theme.SectionTitle
    }
}
