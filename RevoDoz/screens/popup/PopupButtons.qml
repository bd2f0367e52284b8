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

    required property PopoverModel popover
    // The PopoverState of the moment.
    required property var popoverState

    readonly property var primary: root.popoverState.primary
    readonly property bool hasPrimary: root.primary !== undefined && root.primary !== null
    readonly property string defaultRole: root.popoverState.reviewIsDefault ? "review"
        : root.hasPrimary ? "primary" : root.popoverState.showsReview ? "review" : ""
    readonly property string otherRole: root.defaultRole === "primary" && root.popoverState.showsReview ? "review"
        : root.defaultRole === "review" && root.hasPrimary ? "primary" : ""
    readonly property bool stacked: root.otherRole !== ""
        && Math.max(first.naturalWidth, second.naturalWidth) * 2 + grid.spacing > root.width
    // The button that Return presses; disabled when the primary cannot act now.
    readonly property alias defaultButton: second

    function focusDefault() {
        second.forceActiveFocus()
    }

    // Review (Ctrl+R) when it is not the default.
    function openReviewShortcut() {
        if (root.otherRole !== "review")
            return false
        first.clicked()
        return true
    }

    visible: root.defaultRole !== ""
    implicitHeight: root.visible ? grid.implicitHeight : 0

    component RoleButton: WidePillButton {
        id: button

        required property string role
        required property bool isDefault
        readonly property bool moving: button.role === "primary" && root.hasPrimary
            && root.primary.kind === "tidy" && root.popoverState.isMoving

        visible: button.role !== ""
        variant: button.isDefault ? PillButton.Primary : PillButton.Secondary
        size: PillButton.Large
        width: root.stacked || root.otherRole === "" ? root.width : (root.width - grid.spacing) / 2
        loading: button.moving
        symbol: button.role === "primary" && root.hasPrimary && root.primary.kind === "tidy" && !button.moving
                ? "sparkles" : ""
        text: button.role === "review" ? qsTr("Review")
            : button.moving ? qsTr("Moving…")
            : button.role === "primary" && root.hasPrimary ? PopupTexts.primaryTitle(root.primary) : ""
        enabled: button.role !== "primary"
            || (root.popoverState.isEnabled && !root.popoverState.isMoving
                && !(root.hasPrimary && root.primary.kind === "tidy" && root.primary.count === 0))

        PlainToolTip {
            visible: button.role === "review" && button.hovered
            text: button.isDefault ? qsTr("Open Review") : qsTr("Open Review (Ctrl+R)")
        }

        onClicked: {
            if (button.role === "review")
                root.popover.openMainWindow("review")
            else if (root.hasPrimary && root.primary.kind === "finishSetup")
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
