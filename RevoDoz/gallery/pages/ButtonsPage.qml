pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Gallery

Column {
    id: root

    spacing: 24

    Repeater {
        model: [
            { title: "Primary", variant: PillButton.Primary },
            { title: "Secondary", variant: PillButton.Secondary },
            { title: "Raised", variant: PillButton.Raised },
            { title: "Destructive", variant: PillButton.Destructive },
            { title: "Ghost", variant: PillButton.Ghost },
            { title: "Destructive ghost", variant: PillButton.DestructiveGhost }
        ]
        delegate: GallerySection {
            id: section
            required property var modelData
            title: section.modelData.title
            Row {
                spacing: 12
                PillButton { text: "Compact"; variant: section.modelData.variant; size: PillButton.Compact }
                PillButton { text: "Regular"; variant: section.modelData.variant }
                PillButton { text: "Large"; variant: section.modelData.variant; size: PillButton.Large }
                PillButton { text: "Disabled"; variant: section.modelData.variant; enabled: false }
                PillButton { text: "Loading"; variant: section.modelData.variant; loading: true }
                PillButton { symbol: "plus"; variant: section.modelData.variant; Accessible.name: "Add" }
                PillButton { text: "Undo"; symbol: "arrow.uturn.backward"; variant: section.modelData.variant }
            }
        }
    }
}
