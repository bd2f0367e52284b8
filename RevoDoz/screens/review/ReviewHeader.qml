pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// Above the groups: the headline and subhead, the first-run tip, the notices in the
// model's order, then the suggestion cards.
Column {
    id: root

    required property ReviewModel review
    required property SidebarFooterModel footer
    property bool trayAvailable: true
    required property PlanSuggestionModel planSuggestions
    required property UndoSuggestionModel undoSuggestion

    signal showRules()

    spacing: 0

    ScreenHeader {
        width: root.width
        title: ReviewTexts.headlineText(root.review.headline)
        subtitle: ReviewTexts.subheadText(root.review.subhead)
    }

    Item {
        width: root.width
        height: tip.visible ? tip.height + 8 : 0
        MenuBarTipLine {
            id: tip
            objectName: "menuBarTip"
            y: 8
            width: root.width
            visible: root.review.menuBarTip !== undefined
            tip: root.review.menuBarTip ?? "filesWaiting"
            trayAvailable: root.trayAvailable
        }
    }

    Item { width: 1; height: 24 }

    Repeater {
        model: root.review.notices
        delegate: Item {
            id: notice
            required property reviewNotice modelData
            width: root.width
            height: (notice.isBlocked ? blocked.height : banner.height) + 12
            readonly property bool isBlocked: notice.modelData.kind === ReviewDisplayEnums.NoticeKind.blockedFolders

            PermissionBanner {
                id: blocked
                objectName: notice.isBlocked ? "blockedNotice" : ""
                visible: notice.isBlocked
                width: notice.width
                message: notice.isBlocked ? NoticeTexts.blockedFoldersText(notice.modelData.folders) : ""
                actionTitle: qsTr("Show in File Manager")
                onTriggered: root.footer.openFolderAccessSettings()
            }
            NoticeBanner {
                id: banner
                objectName: notice.isBlocked ? "" : notice.modelData.kind === ReviewDisplayEnums.NoticeKind.failed ? "failedNotice" : "pausedNotice"
                visible: !notice.isBlocked
                width: notice.width
                symbol: notice.modelData.kind === ReviewDisplayEnums.NoticeKind.failed ? "exclamationmark.triangle" : "pause.circle"
                tint: Theme.catGold
                message: notice.modelData.kind === ReviewDisplayEnums.NoticeKind.failed
                         ? NoticeTexts.failureSummaryMessage(notice.modelData.failure)
                         : notice.modelData.kind === ReviewDisplayEnums.NoticeKind.autoTidyPaused ? NoticeTexts.autoTidyPauseMessage(notice.modelData.pause) : ""
                dismissible: notice.modelData.kind === ReviewDisplayEnums.NoticeKind.failed
                onDismissed: root.review.dismissFailure()
            }
        }
    }

    ReviewSuggestionNotice {
        width: root.width
        model: root.undoSuggestion
    }
    PlanSuggestionNotice {
        width: root.width
        model: root.planSuggestions
        review: root.review
        onShowRules: root.showRules()
    }
}
