pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The question raised when Automatic is switched on while files already wait: move
// them now, or let Automatic take only files that arrive from now on. "Only New Files"
// moves nothing, so it is the default and the first focus; Return presses the focused
// answer, and Escape answers neither and keeps Ask first. Announcements follow only what
// an answer really did.
Rectangle {
    id: root

    required property AutomaticModeSwitch automatic
    // When set, answers go through the popup, which shows how many files stayed.
    property PopoverModel popover: null
    // The alert form adds a Cancel button to the two answers.
    property bool showsCancel: false
    // Whether showing the card reads the question aloud.
    property bool announcesOnShow: true

    readonly property string origin: root.popover ? "popover" : "settings"
    readonly property int count: root.automatic.dueCount ?? 0

    // A sentence for assistive technology to read.
    signal announcement(string message)
    // After an answer or a cancel.
    signal finished()

    // Shown with its focus ring: the answer a keyboard user meets first.
    function focusSafeAnswer() {
        onlyNewButton.forceActiveFocus(Qt.TabFocusReason)
        onlyNewButton.focusReason = Qt.TabFocusReason
    }

    function answer(name) {
        const kept = root.popover ? root.popover.answerBacklog(name) : root.automatic.answer(name)
        if (kept !== undefined) {
            root.announcement(name === "onlyNewFiles" ? PopupTexts.onlyNewFilesAnnouncement(kept)
                                                      : PopupTexts.automaticOnAnnouncement())
        }
        root.finished()
    }

    function cancel() {
        const question = root.automatic.question
        const pending = question !== undefined && question.origin === root.origin
        if (root.popover)
            root.popover.dismissBacklogQuestion()
        else
            root.automatic.dismiss(root.origin)
        if (pending)
            root.announcement(PopupTexts.stillAskFirstAnnouncement())
        root.finished()
    }

    // Drawn in one of two places: only the one shown carries the name.
    component TidyNowButton: WidePillButton {
        property bool shown
        visible: shown
        objectName: shown ? "tidyNowButton" : ""
        width: answers.buttonWidth
        text: PopupTexts.tidyThemNowTitle(root.count)
        hint: PopupTexts.tidyThemNowHint(root.count)
        variant: PillButton.Secondary
        size: PillButton.Large
        onClicked: root.answer("tidyNow")
    }

    implicitHeight: column.implicitHeight + 24
    radius: 14
    color: Theme.surface
    Accessible.role: Accessible.Grouping
    Accessible.name: title.text

    Keys.onEscapePressed: event => {
        root.cancel()
        event.accepted = true
    }
    Keys.onReturnPressed: event => {
        root.answer("onlyNewFiles")
        event.accepted = true
    }
    Keys.onEnterPressed: event => {
        root.answer("onlyNewFiles")
        event.accepted = true
    }

    Component.onCompleted: root.announceShown()
    onVisibleChanged: root.announceShown()

    function announceShown() {
        if (root.visible && root.announcesOnShow)
            root.announcement(title.text + " " + body.text)
    }

    Column {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 12

        Column {
            width: column.width
            spacing: 4

            PlainText {
                id: title
                objectName: "backlogTitle"
                width: parent.width
                text: PopupTexts.backlogQuestionTitle(root.count)
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            PlainText {
                id: body
                objectName: "backlogBody"
                width: parent.width
                text: PopupTexts.backlogQuestionBody(root.count)
                textStyle: Theme.Meta
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }
        }

        // The card: Ziru Them Now, Only New Files. The alert: Only New Files, Ziru Them
        // Now, Cancel. Either way "Only New Files" moves nothing and is the default.
        Row {
            id: answers
            readonly property int buttons: root.showsCancel ? 3 : 2
            readonly property real buttonWidth: (column.width - (answers.buttons - 1) * answers.spacing) / answers.buttons
            spacing: 8

            TidyNowButton {
                shown: !root.showsCancel
            }
            WidePillButton {
                id: onlyNewButton
                objectName: "onlyNewFilesButton"
                width: answers.buttonWidth
                text: PopupTexts.onlyNewFilesTitle()
                hint: PopupTexts.onlyNewFilesHint()
                variant: PillButton.Primary
                size: PillButton.Large
                onClicked: root.answer("onlyNewFiles")
            }
            TidyNowButton {
                shown: root.showsCancel
            }
            WidePillButton {
                objectName: "backlogCancelButton"
                visible: root.showsCancel
                width: answers.buttonWidth
                text: PopupTexts.backlogCancelTitle()
                variant: PillButton.Secondary
                size: PillButton.Large
                onClicked: root.cancel()
            }
        }
    }
}
