pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// At most two buttons: the primary action of the moment and Review. The second is
// always the default (Return, and the first focus): Review in Ask first with files
// waiting, the primary action otherwise. Side by side when both fit, else stacked.
Item {
    id: root

    // What a button does.
    enum Role { None, Primary, Review }

    required property PopoverModel popover
    // The PopoverState of the moment.
    required property var popoverState

    readonly property var primary: root.popoverState.primary
    readonly property bool hasPrimary: root.primary !== undefined && root.primary !== null
    readonly property int defaultRole: root.popoverState.reviewIsDefault ? PopupButtons.Review
        : root.hasPrimary ? PopupButtons.Primary : root.popoverState.showsReview ? PopupButtons.Review : PopupButtons.None
    readonly property int otherRole: root.defaultRole === PopupButtons.Primary && root.popoverState.showsReview ? PopupButtons.Review
        : root.defaultRole === PopupButtons.Review && root.hasPrimary ? PopupButtons.Primary : PopupButtons.None
    readonly property bool stacked: root.otherRole !== PopupButtons.None
        && Math.max(first.naturalWidth, second.naturalWidth) * 2 + grid.spacing > root.width
    // The button that Return presses; disabled when the primary cannot act now.
    readonly property alias defaultButton: second

    function focusDefault() {
        second.forceActiveFocus()
    }

    // Review (Ctrl+R) when it is not the default.
    function openReviewShortcut() {
        if (root.otherRole !== PopupButtons.Review)
            return false
        first.clicked()
        return true
    }

    visible: root.defaultRole !== PopupButtons.None
    implicitHeight: root.visible ? grid.implicitHeight : 0

    component RoleButton: WidePillButton {
        id: button

        required property int role
        required property bool isDefault
        readonly property bool moving: button.role === PopupButtons.Primary && root.hasPrimary
            && root.primary.kind === PopoverEnums.PrimaryKind.tidy && root.popoverState.isMoving

        visible: button.role !== PopupButtons.None
        variant: button.isDefault ? PillButton.Primary : PillButton.Secondary
        size: PillButton.Large
        width: root.stacked || root.otherRole === PopupButtons.None ? root.width : (root.width - grid.spacing) / 2
        loading: button.moving
        symbol: button.role === PopupButtons.Primary && root.hasPrimary && root.primary.kind === PopoverEnums.PrimaryKind.tidy && !button.moving
                ? "sparkles" : ""
        text: button.role === PopupButtons.Review ? qsTr("Review")
            : button.moving ? qsTr("Moving…")
            : button.role === PopupButtons.Primary && root.hasPrimary ? PopupTexts.primaryTitle(root.primary) : ""
        enabled: button.role !== PopupButtons.Primary
            || (root.popoverState.isEnabled && !root.popoverState.isMoving
                && !(root.hasPrimary && root.primary.kind === PopoverEnums.PrimaryKind.tidy && root.primary.count === 0))

        PlainToolTip {
            visible: button.role === PopupButtons.Review && button.hovered
            text: button.isDefault ? qsTr("Open Review") : qsTr("Open Review (Ctrl+R)")
        }

        onClicked: {
            if (button.role === PopupButtons.Review)
                root.popover.openMainWindow(NavigationEnums.MainScreen.review)
            else if (root.hasPrimary && root.primary.kind === PopoverEnums.PrimaryKind.finishSetup)
                root.popover.openOnboarding()
            else
                root.popover.performPrimary()
        }
    }

    Grid {
        id: grid
        width: root.width
        columns: root.stacked ? 1 : 2
        spacing: 8

        RoleButton {
            id: first
            objectName: "firstButton"
            role: root.otherRole
            isDefault: false
        }
        RoleButton {
            id: second
            objectName: "defaultButton"
            role: root.defaultRole
            isDefault: true
        }
    }
}
