pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// The capsule button: six variants, three sizes, hover, press, disabled and loading looks.
Button {
    id: root

    enum Variant { Primary, Secondary, Raised, Destructive, Ghost, DestructiveGhost }
    enum Size { Compact, Regular, Large }

    property int variant: PillButton.Secondary
    property int size: PillButton.Regular
    property bool loading: false
    property bool tracksHover: true
    // Optional symbol key shown before the title.
    property string symbol
    // Accessibility hint, read after the title.
    property string hint

    readonly property bool lit: (root.hovered && root.enabled) || root.down
    readonly property color ink: {
        switch (root.variant) {
        case PillButton.Primary:
        case PillButton.Destructive:
            return Theme.white;
        case PillButton.Ghost:
            return Theme.accentInk;
        case PillButton.DestructiveGhost:
            return Theme.danger;
        default:
            return Theme.primaryInk;
        }
    }
    readonly property color fill: {
        switch (root.variant) {
        case PillButton.Primary:
            return root.lit ? Theme.accentPressed : Theme.accentColor;
        case PillButton.Secondary:
            return root.lit ? Theme.surfaceHover : Theme.surface;
        case PillButton.Raised:
            return root.lit ? Qt.alpha(Theme.raised, 0.85) : Theme.raised;
        case PillButton.Destructive:
            return root.lit ? Theme.dangerFillPressed : Theme.dangerFill;
        default:
            return "transparent";
        }
    }

    hoverEnabled: root.tracksHover
    focusPolicy: Qt.StrongFocus
    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: root.size === PillButton.Regular ? 16 : 12
    rightPadding: root.leftPadding
    spacing: 8
    font.family: Theme.fontFamily
    font.pixelSize: root.size === PillButton.Large ? 15 : 13
    font.weight: Font.Medium
    implicitHeight: root.size === PillButton.Large ? 36 : 28
    // Lets a row aligned on baselines line the title up with other text.
    // (The title is the row's second child; an id inside contentItem would undo its deferral.)
    baselineOffset: root.contentItem.y + root.contentItem.children[1].y + root.contentItem.children[1].baselineOffset
    implicitWidth: Math.max(44, implicitContentWidth + leftPadding + rightPadding)
    opacity: root.enabled ? 1 : 0.4
    scale: root.down && !Motion.reduce ? Motion.pressScale : 1

    MotionBehavior on scale {}

    contentItem: Row {
        spacing: root.spacing
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.symbol.length > 0
            name: root.symbol
            size: root.font.pixelSize
            color: root.ink
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.text.length > 0
            text: root.text
            font: root.font
            ink: root.ink
            Accessible.ignored: true
        }
        Spinner {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.loading
            running: root.loading
            size: 13
            color: root.ink
        }
    }

    background: Rectangle {
        implicitHeight: root.implicitHeight
        radius: height / 2
        color: root.fill
        border.width: root.variant === PillButton.Raised ? 1 : 0
        border.color: Theme.hairlineStrong

        MotionColorBehavior on color {}
    }

    FocusRing {
        target: root
        shown: root.visualFocus
        // On a filled button the ring stands off it: on the edge of an accent fill it
        // would not show at all.
        outset: root.variant === PillButton.Primary || root.variant === PillButton.Destructive ? 4 : 0
        radius: height / 2
    }

    Keys.onReturnPressed: event => ButtonKeys.press(root, event)
    Keys.onEnterPressed: event => ButtonKeys.press(root, event)

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.description: root.hint
    Accessible.onPressAction: if (root.enabled) root.clicked()
}
