pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Texts

// What Ziru does, before anything is asked.
Column {
    id: root

    spacing: 16

    AppTile {
        size: 72
    }
    OnboardingHeadline {
        width: root.width
        topPadding: 8
        first: qsTr("A tidy Desktop.")
        second: qsTr("Without thinking about it.")
    }
    PlainText {
        width: Math.min(root.width, 480)
        text: OnboardingTexts.welcomeText
        textStyle: Theme.Subhead
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
    Item {
        width: decoration.width
        height: decoration.height + 24

        LooseFilesDecoration {
            id: decoration
            y: 24
        }
    }
}
