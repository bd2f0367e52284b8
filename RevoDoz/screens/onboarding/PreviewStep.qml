pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// What the first tidy would move, grouped by destination, with suggested rules; or the
// wait for the first scan, folders that cannot be read, or nothing loose.
Item {
    id: root

    required property OnboardingModel onboarding

    // Hand the plan over to Review (the window does it and closes when it worked).
    signal reviewAll()
    signal announced(string message)

    // What the step shows, tested in this order.
    enum Shown { Pending, Blocked, Plan, AllTidy }
    readonly property int shown: root.onboarding.isPlanPending ? PreviewStep.Pending
        : root.onboarding.isBlocked ? PreviewStep.Blocked
        : !root.onboarding.isAllTidy ? PreviewStep.Plan : PreviewStep.AllTidy

    Column {
        visible: root.shown === PreviewStep.Pending
        width: root.width
        spacing: 16

        OnboardingHeadline {
            width: parent.width
            first: qsTr("Looking for")
            second: qsTr("loose files…")
        }
        Spinner {
            objectName: "pendingSpinner"
            running: root.shown === PreviewStep.Pending
        }
    }

    Column {
        visible: root.shown === PreviewStep.Blocked
        width: root.width
        spacing: 16

        OnboardingHeadline {
            width: parent.width
            first: OnboardingTexts.blockedHeadline
            second: qsTr("your folders.")
        }
        PlainText {
            width: parent.width
            text: OnboardingTexts.blockedText
            textStyle: Theme.Subhead
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
        PermissionBanner {
            width: parent.width
            layout: PermissionBanner.Inline
            message: OnboardingTexts.blockedBannerMessage
            actionTitle: qsTr("Show in File Manager")
            onTriggered: root.onboarding.openSystemSettings()
        }
    }

    Column {
        visible: root.shown === PreviewStep.AllTidy
        width: root.width
        spacing: 16

        OnboardingHeadline {
            width: parent.width
            first: qsTr("Already tidy.")
            second: qsTr("Nice.")
        }
        PlainText {
            width: parent.width
            text: OnboardingTexts.allTidyText
            textStyle: Theme.Subhead
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
    }

    Item {
        id: plan

        visible: root.shown === PreviewStep.Plan
        anchors.fill: parent

        Column {
            id: planTop
            width: parent.width
            spacing: 12

            OnboardingHeadline {
                width: parent.width
                first: OnboardingTexts.planHeadlineText(root.onboarding.visibleCount)
                second: qsTr("Here’s what would move.")
            }
            PlainText {
                width: parent.width
                text: OnboardingTexts.planSubheadText(root.onboarding.hiddenGroupCount > 0)
                textStyle: Theme.Subhead
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }
        }

        Flickable {
            id: scroller
            objectName: "planScroller"

            anchors.top: planTop.bottom
            anchors.topMargin: 12
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            contentWidth: width
            contentHeight: planContent.height + 24
            boundsBehavior: Flickable.StopAtBounds
            // Beside the cards, in the margin, not over their edge.
            ScrollBar.vertical: OverflowScrollBar {
                objectName: "planScrollBar"
                parent: scroller.parent
                anchors.top: scroller.top
                anchors.bottom: scroller.bottom
                anchors.left: scroller.right
                anchors.leftMargin: 6
            }
            FocusFollower {
                flickable: scroller
            }

            Column {
                id: planContent
                width: scroller.width
                spacing: 16

                OnboardingCard {
                    width: parent.width

                    Repeater {
                        // By count: a change of a row updates its delegate in place, keeping focus.
                        model: root.onboarding.previewGroups.length
                        delegate: Column {
                            id: entry

                            readonly property var row: root.onboarding.previewGroups[entry.index]
                            required property int index

                            width: parent ? parent.width : 0

                            InsetRowDivider {
                                visible: entry.index > 0
                                inset: 36
                            }
                            PlanRow {
                                width: entry.width
                                header: entry.row
                                onToggle: root.onboarding.toggleGroup(entry.row.id)
                            }
                        }
                    }
                    InsetRowDivider {
                        visible: root.onboarding.hiddenGroupCount > 0
                        inset: 0
                    }
                    MoreFoldersRow {
                        objectName: "moreFolders"
                        visible: root.onboarding.hiddenGroupCount > 0
                        hidden: root.onboarding.hiddenGroupCount
                        total: root.onboarding.groupCount
                        isDisabled: root.onboarding.isMoving
                        onReviewAll: root.reviewAll()
                    }
                }
                RuleSuggestionSection {
                    objectName: "suggestions"
                    visible: root.onboarding.suggestionCount > 0
                    width: parent.width
                    onboarding: root.onboarding
                    onAnnounced: message => root.announced(message)
                }
            }
        }

        // Fades the plan out over its last 24 points, on the window's own ground.
        Rectangle {
            anchors.left: scroller.left
            anchors.right: scroller.right
            anchors.bottom: scroller.bottom
            height: 24
            Accessible.ignored: true
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.canvas, 0) }
                GradientStop { position: 1; color: Theme.canvas }
            }
        }
    }
}
