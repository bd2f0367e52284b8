pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// The grey chip naming where files come from, at most 120 points wide. Silent: the
// group header around it reads the tag.
Chip {
    id: root

    property string tag

    text: root.tag
    tone: Chip.Gray
    maximumWidth: 120
    Accessible.ignored: true
}
