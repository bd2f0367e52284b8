pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A two-line headline: the first line in the primary ink, the second quieter. Read
// as one header.
Column {
    id: root

    property string first
    property string second
    property int horizontalAlignment: Text.AlignLeft

    spacing: 0

    Accessible.role: Accessible.Heading
    Accessible.name: root.first + " " + root.second

    PlainText {
        width: root.width
        text: root.first
        textStyle: Theme.DisplayOnboarding
        horizontalAlignment: root.horizontalAlignment
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Accessible.ignored: true
    }
    PlainText {
        width: root.width
        text: root.second
        textStyle: Theme.DisplayOnboarding
        ink: Theme.ink3
        horizontalAlignment: root.horizontalAlignment
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Accessible.ignored: true
    }
}
