pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// The accent panel that proposes something, above all a rule: a badge, a headline
// and detail, an optional text link, one or two buttons and a dismiss control. On
// one line when the card is as wide as that line's ideal width, else with the
// buttons on a second line under the texts.
AccentGradientPanel {
    id: root

    // Symbol key shown in the badge.
    property string symbol
    property string headline
    property string detail
    // The main button; a second, quieter button and a text link under the detail, or null.
    property NoticeAction action: null
    property NoticeAction secondary: null
    property NoticeAction footnote: null
    // The dismiss control's name and tooltip, and its optional menu (see SuggestionDismissButton).
    property string dismissTitle
    property list<NoticeAction> dismissMenu
    // Set once the card has come on screen; the badge grows to full size then.
    property bool hasAppeared: false

    // The width the one-line arrangement asks for: texts unwrapped, at least 240.
    readonly property real wideWidth: 12 + 32 + 12 + Math.max(240, texts.unwrappedWidth) + 12
                                      + buttons.implicitWidth + 12 + dismiss.implicitWidth + 8
    readonly property bool wide: root.width >= root.wideWidth

    signal dismissed()

    readonly property real topRowHeight: Math.max(32, texts.height, dismiss.height)

    implicitWidth: root.wideWidth
    implicitHeight: root.wide
        ? Math.max(56, Math.max(32, texts.height, buttons.height, dismiss.height) + 24)
        : Math.max(56, 12 + root.topRowHeight + 8 + buttons.height + 12)

    Component.onCompleted: root.hasAppeared = true

    radius: 14

    // Badge
    Rectangle {
        id: badge
        x: 12
        y: root.wide ? (root.height - height) / 2 : 12
        width: 32
        height: 32
        radius: 16
        scale: root.hasAppeared || Motion.reduce ? 1 : 0.85
        Accessible.ignored: true
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.warmGradientStart }
            GradientStop { position: 1; color: Theme.warmGradientEnd }
        }

        MotionBehavior on scale {}

        // Two symbols cross-fade when the symbol changes; at once under Reduce Motion.
        // Plain values, not bindings: each keeps its symbol while it fades out.
        property bool showsFirst: true
        property string firstName
        property string secondName

        Component.onCompleted: badge.firstName = root.symbol

        Connections {
            target: root
            function onSymbolChanged() {
                if (badge.showsFirst)
                    badge.secondName = root.symbol;
                else
                    badge.firstName = root.symbol;
                badge.showsFirst = !badge.showsFirst;
            }
        }

        Symbol {
            anchors.centerIn: parent
            name: badge.firstName
            size: 15
            color: Theme.white
            opacity: badge.showsFirst ? 1 : 0
            MotionBehavior on opacity {}
        }
        Symbol {
            anchors.centerIn: parent
            name: badge.secondName
            size: 15
            color: Theme.white
            opacity: badge.showsFirst ? 0 : 1
            MotionBehavior on opacity {}
        }
    }

    // Texts
    Item {
        id: texts

        readonly property real unwrappedWidth: Math.max(headlineText.implicitWidth, detailText.implicitWidth,
                                                        link.visible ? link.implicitWidth : 0)

        x: 56
        y: root.wide ? (root.height - height) / 2 : 12
        width: root.wide ? root.width - 56 - 12 - buttons.width - 12 - dismiss.width - 8
                         : root.width - 56 - 12 - dismiss.width - 8
        height: column.implicitHeight

        // The texts shown before the last headline change, fading out over the new ones.
        Column {
            id: ghost
            width: parent.width
            spacing: 2
            opacity: 0
            visible: opacity > 0
            Accessible.ignored: true

            PlainText {
                id: ghostHeadline
                width: parent.width
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                Accessible.ignored: true
            }
            PlainText {
                id: ghostDetail
                width: parent.width
                textStyle: Theme.Meta
                wrapMode: Text.Wrap
                maximumLineCount: 2
                Accessible.ignored: true
            }
        }

        // Placed by bindings, not a Column: the card's height is then known the moment
        // its texts are set, not at the next polish, so nothing under it moves a frame late.
        Item {
            id: column
            width: parent.width
            implicitHeight: link.visible ? link.y + link.height
                          : detailText.visible ? detailText.y + detailText.height
                          : headlineText.height

            PlainText {
                id: headlineText
                width: parent.width
                text: root.headline
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
            PlainText {
                id: detailText
                y: headlineText.height + 2
                width: parent.width
                visible: root.detail.length > 0
                text: root.detail
                textStyle: Theme.Meta
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
            TextLinkButton {
                id: link
                y: (detailText.visible ? detailText.y + detailText.height : headlineText.height) + 2
                // Basic buttons keep 2 of horizontal padding; the link lines up with the texts.
                horizontalPadding: 0
                visible: root.footnote !== null
                text: root.footnote ? root.footnote.title : ""
                font: Theme.font(Theme.Meta)
                onClicked: root.footnote.triggered()
                Accessible.description: root.footnote ? root.footnote.hint : ""
            }
        }

        // The texts last shown, taken once a change has settled, for the next cross-fade.
        property string lastHeadline
        property string lastDetail

        function remember() {
            texts.lastHeadline = root.headline;
            texts.lastDetail = root.detail;
        }

        Component.onCompleted: texts.remember()

        Connections {
            target: root
            function onHeadlineChanged() {
                if (!Motion.reduce) {
                    ghostHeadline.text = texts.lastHeadline;
                    ghostDetail.text = texts.lastDetail;
                    fade.restart();
                }
                Qt.callLater(texts.remember);
            }
            function onDetailChanged() {
                Qt.callLater(texts.remember);
            }
        }

        ParallelAnimation {
            id: fade
            onStopped: column.opacity = 1
            NumberAnimation {
                target: ghost
                property: "opacity"
                from: 1
                to: 0
                duration: Motion.quickSpringDuration
                easing.type: Motion.quickSpringEasing
            }
            NumberAnimation {
                target: column
                property: "opacity"
                from: 0
                to: 1
                duration: Motion.quickSpringDuration
                easing.type: Motion.quickSpringEasing
            }
        }
    }

    // Buttons, placed by bindings for the same reason as the texts.
    Item {
        id: buttons
        x: root.wide ? root.width - 8 - dismiss.width - 12 - width : 56
        y: root.wide ? (root.height - height) / 2 : 12 + root.topRowHeight + 8
        implicitWidth: (mainButton.visible ? mainButton.width : 0)
                       + (mainButton.visible && secondaryButton.visible ? 8 : 0)
                       + (secondaryButton.visible ? secondaryButton.width : 0)
        implicitHeight: Math.max(mainButton.visible ? mainButton.height : 0,
                                 secondaryButton.visible ? secondaryButton.height : 0)
        width: implicitWidth
        height: implicitHeight

        PillButton {
            id: mainButton
            objectName: "suggestionMainButton"
            visible: root.action !== null
            text: root.action ? root.action.title : ""
            variant: root.action && root.action.isPrimary ? PillButton.Primary : PillButton.Ghost
            size: PillButton.Regular
            hint: root.action ? root.action.hint : ""
            onClicked: root.action.triggered()
            Accessible.name: root.action ? (root.action.label || root.action.title) : ""
        }
        PillButton {
            id: secondaryButton
            x: mainButton.visible ? mainButton.width + 8 : 0
            visible: root.secondary !== null
            text: root.secondary ? root.secondary.title : ""
            variant: PillButton.Ghost
            size: PillButton.Regular
            hint: root.secondary ? root.secondary.hint : ""
            onClicked: root.secondary.triggered()
        }
    }

    SuggestionDismissButton {
        id: dismiss
        x: root.width - 8 - width
        y: root.wide ? (root.height - height) / 2 : 12
        title: root.dismissTitle
        menu: root.dismissMenu
        onDismissed: root.dismissed()
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: root.headline
}
