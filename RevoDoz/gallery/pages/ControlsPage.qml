pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Gallery

Column {
    id: root

    spacing: 24

    readonly property var modes: [
        { value: false, title: "Ask first", symbol: "hand.raised" },
        { value: true, title: "Automatic", symbol: "bolt" }
    ]
    readonly property var plainModes: [
        { value: false, title: "Ask first" },
        { value: true, title: "Automatic" }
    ]

    GallerySection {
        title: "Segmented control: with symbols, full width; without, 220 wide"
        SegmentedControl {
            id: mode
            width: 360
            label: "Mode"
            options: root.modes
            selection: false
            onActivated: value => mode.selection = value
        }
        SegmentedControl {
            id: settingsMode
            width: 220
            label: "When new files arrive"
            options: root.plainModes
            selection: true
            onActivated: value => settingsMode.selection = value
        }
    }

    GallerySection {
        title: "Segmented control: no option selected, three options, disabled, keyboard focus"
        Row {
            spacing: 16
            SegmentedControl {
                width: 220
                label: "Nothing selected"
                options: root.plainModes
                selection: "neither"
            }
            SegmentedControl {
                id: three
                width: 300
                label: "Appearance"
                options: [
                    { value: "system", title: "System" },
                    { value: "light", title: "Light" },
                    { value: "dark", title: "Dark" }
                ]
                selection: "light"
                onActivated: value => three.selection = value
            }
        }
        Row {
            spacing: 16
            SegmentedControl {
                width: 220
                label: "Disabled"
                options: root.plainModes
                selection: false
                enabled: false
            }
            SegmentedControl {
                id: focusedControl
                width: 220
                label: "Focused"
                options: root.plainModes
                selection: true
                Component.onCompleted: focusedControl.forceActiveFocus(Qt.TabFocusReason)
            }
        }
    }

    GallerySection {
        title: "Pop-up menu: value, with a symbol, empty, long, with markup"
        Row {
            spacing: 16
            PopUpMenu {
                id: organise
                accessibilityTitle: "Organise files by"
                value: "Rules"
                PlainMenuItem { text: "Rules"; onTriggered: organise.value = text }
                PlainMenuItem { text: "Month"; onTriggered: organise.value = text }
            }
            PopUpMenu {
                accessibilityTitle: "Files no rule matches go to"
                value: "Other"
                symbol: "folder"
                PlainMenuItem { text: "Other" }
            }
            PopUpMenu {
                accessibilityTitle: "Empty"
                value: ""
            }
        }
        Row {
            spacing: 16
            PopUpMenu {
                accessibilityTitle: "Files no rule matches go to"
                value: "A folder with a rather long name for a pop-up"
                symbol: "folder"
            }
            PopUpMenu {
                accessibilityTitle: "Markup"
                value: "<b>Unsorted</b>"
            }
        }
    }

    GallerySection {
        title: "Switch: off, on, disabled off, disabled on"
        Row {
            spacing: 16
            ToggleSwitch { label: "Off"; on: false }
            ToggleSwitch { label: "On"; on: true }
            ToggleSwitch { label: "Disabled off"; on: false; enabled: false }
            ToggleSwitch { label: "Disabled on"; on: true; enabled: false }
        }
    }

    GallerySection {
        title: "Checkbox with its words: off, on, disabled"
        Row {
            spacing: 24
            LabelledCheckbox { text: "older than" }
            LabelledCheckbox { text: "older than"; checked: true }
            LabelledCheckbox { text: "older than"; checked: true; enabled: false }
        }
    }

    GallerySection {
        title: "Text link: plain, with a symbol, disabled"
        Row {
            spacing: 24
            TextLinkButton { text: "Show in File Manager" }
            TextLinkButton { text: "Add Folder…"; symbol: "plus" }
            TextLinkButton { text: "Turn On…"; enabled: false }
        }
    }

    GallerySection {
        title: "Hairlines, one device pixel: across and upright"
        Row {
            spacing: 24
            HairlineRule { width: 200; anchors.verticalCenter: parent.verticalCenter }
            HairlineRule { vertical: true; height: 24 }
        }
    }
}
