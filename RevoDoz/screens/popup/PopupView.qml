pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Texts

// What the panel icon opens: the status, how many files wait and where, the one action
// that matters now (or the Trash question, or the question about waiting files when
// Automatic is switched on), the folder-access banner, the mode switch, the last tidy
// with Undo, any data notice and the way into the main window. Everything shown comes
// from PopoverModel.state. The window calls opened() each time it becomes active and
// closed() each time it stops being active.
FocusScope {
    id: root

    required property PopoverModel popover
    required property AutomaticModeSwitch automatic
    // Asked on each opening whether the optional settings are due; none in tests.
    property SuggestionsModel suggestions: null
    // The stored data's health: its first notice shows as a quiet line, as the main
    // window's notice bar shows them all; none in tests that leave it out.
    property DataHealth health: null
    readonly property string dataNoticeMessage: root.health !== null && root.health.notices.length > 0
        ? ShellTexts.noticeMessage(root.health.notices[0]) : ""
    // The clock relative times are read from; a test puts a fixed one here.
    property var clock: function() { return new Date() }
    // The time the strip measures from: read at opening, and while the popup shows at
    // the start of every minute and every whole minute after the last tidy.
    property date now: minuteClock.now

    readonly property var popoverState: root.popover.state
    readonly property bool hasConfirmation: root.popoverState.confirmation !== undefined
    readonly property bool hasBacklogQuestion: !root.hasConfirmation && root.popoverState.backlogQuestion !== undefined
    readonly property bool hasStrip: root.popoverState.strip !== undefined
    // Which piece the centre shows.
    enum Centre { None, Confirmation, Backlog, Buttons }
    readonly property int centreKind: root.hasConfirmation ? PopupView.Confirmation
        : root.hasBacklogQuestion ? PopupView.Backlog
        : buttons.defaultRole !== PopupButtons.None ? PopupView.Buttons : PopupView.None
    // The popup is on screen: its window shows, whether or not it has the activation.
    readonly property bool isOpen: root.visible && root.Window.window !== null && root.Window.window.visible

    // The shell quits, after the work in flight.
    signal quitRequested()
    // A sentence for assistive technology to read.
    signal announcement(string message)

    function opened() {
        minuteClock.refresh()
        root.popover.refreshOnOpen()
        root.focusDefault()
    }

    function closed() {
        // An unanswered question from here is dropped; Automatic stays off.
        root.popover.dismissBacklogQuestion()
    }

    // Escape's first meaning: cancels the card in the centre. False when none is shown.
    function cancelCard() {
        if (root.centreKind === PopupView.Confirmation)
            root.popover.cancelConfirmation()
        else if (root.centreKind === PopupView.Backlog)
            backlogCard.cancel()
        else
            return false
        return true
    }

    function focusDefault() {
        if (root.centreKind === PopupView.Confirmation)
            confirmationCard.focusCancel()
        else if (root.centreKind === PopupView.Backlog)
            backlogCard.focusSafeAnswer()
        else if (root.centreKind === PopupView.Buttons)
            buttons.focusDefault()
        else
            root.forceActiveFocus()
    }

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 32
    focus: true

    // The control that had the focus before a question took the centre: the focus goes
    // back to it once the question is gone, while it is still shown.
    property Item focusBeforeQuestion: null
    // The last control of the view outside the cards that had the focus.
    property Item focusOutsideQuestion: null
    property bool asked: false

    // Whether the item is one of the view's own, outside the question cards.
    function outsideQuestion(item) {
        for (let at = item; at; at = at.parent) {
            if (at === confirmationCard || at === backlogCard)
                return false
            if (at === root)
                return item !== root
        }
        return false
    }

    function returnFocus() {
        const previous = root.focusBeforeQuestion
        root.focusBeforeQuestion = null
        if (previous && previous.visible && previous.enabled)
            previous.forceActiveFocus(Qt.TabFocusReason)
        else
            root.focusDefault()
    }

    Window.onActiveFocusItemChanged: {
        const item = Window.activeFocusItem
        if (root.outsideQuestion(item))
            root.focusOutsideQuestion = item
        else if (item === root && root.isOpen)
            Qt.callLater(root.focusDefaultIfLost)
    }
    // A focused control went off or away (the strip's Undo once it has run) and left the
    // focus to the view: the default control takes it, so that Tab and Return go on from
    // there, unless another control has taken it meanwhile.
    function focusDefaultIfLost() {
        if (root.Window.activeFocusItem === root && root.isOpen)
            root.focusDefault()
    }

    onCentreKindChanged: {
        if (!Motion.reduce)
            fade.restart()
        if (root.centreKind === PopupView.Confirmation || root.centreKind === PopupView.Backlog) {
            // The question's safe answer takes the focus.
            if (!root.asked)
                root.focusBeforeQuestion = root.focusOutsideQuestion
            root.asked = true
            Qt.callLater(root.focusDefault)
        } else if (root.asked) {
            root.asked = false
            Qt.callLater(root.returnFocus)
        } else if (root.activeFocus && !modeSwitch.activeFocus && !footer.activeFocus && !strip.activeFocus
                   && !banner.activeFocus) {
            // Buttons that appear while the popup is open take the focus nobody else holds.
            Qt.callLater(root.focusDefault)
        }
    }

    Connections {
        target: root.popover
        function onRefreshed() {
            if (root.suggestions)
                root.suggestions.requestIfDue()
        }
    }

    // So that "Just now" turns into "1 min. ago" a minute after the tidy, also while the
    // popup stays open without the activation.
    MinuteClock {
        id: minuteClock
        objectName: "minuteClock"
        clock: root.clock
        running: root.isOpen
        since: root.hasStrip && root.popoverState.strip.kind === PopoverEnums.StripKind.lastTidy ? root.popoverState.strip.last.date
                                                                            : new Date(NaN)
    }

    Keys.onPressed: event => {
        const command = (event.modifiers & Qt.ControlModifier) !== 0
        if (command && event.key === Qt.Key_Z) {
            event.accepted = root.hasStrip && strip.undoShortcut()
        } else if (command && event.key === Qt.Key_R) {
            event.accepted = root.centreKind === PopupView.Buttons && buttons.openReviewShortcut()
        } else if (command && event.key === Qt.Key_Comma) {
            root.popover.openMainWindow(NavigationEnums.MainScreen.settings)
            event.accepted = true
        } else if (command && event.key === Qt.Key_Q) {
            root.quitRequested()
            event.accepted = true
        } else if (!command && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            // The default button; the Trash question has none.
            if (root.centreKind === PopupView.Buttons && buttons.defaultButton.enabled)
                buttons.defaultButton.clicked()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.canvas
        Accessible.ignored: true
    }

    Column {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 0

        PopupHeader {
            width: column.width
            popoverState: root.popoverState
        }

        Item { width: 1; height: 20 }

        PopupHero {
            objectName: "hero"
            width: column.width
            popoverState: root.popoverState
        }

        Item {
            width: 1
            height: root.centreKind !== PopupView.None ? 18 : 0
        }

        // Exactly one of: the Trash question, the question about waiting files, the buttons.
        Item {
            id: centre
            objectName: "centre"
            width: column.width
            height: confirmationCard.visible ? confirmationCard.implicitHeight
                  : backlogCard.visible ? backlogCard.implicitHeight
                  : buttons.visible ? buttons.implicitHeight : 0

            PopupConfirmation {
                id: confirmationCard
                width: centre.width
                visible: root.centreKind === PopupView.Confirmation
                popover: root.popover
                confirmation: root.popoverState.confirmation
            }

            BacklogQuestion {
                id: backlogCard
                objectName: "backlogCard"
                width: centre.width
                visible: root.centreKind === PopupView.Backlog
                automatic: root.automatic
                popover: root.popover
                onAnnouncement: message => root.announcement(message)
            }

            PopupButtons {
                id: buttons
                width: centre.width
                visible: root.centreKind === PopupView.Buttons
                popover: root.popover
                popoverState: root.popoverState
            }

            // The exchange of pieces fades in, unless motion is reduced.
            NumberAnimation {
                id: fade
                target: centre
                property: "opacity"
                from: 0
                to: 1
                duration: 200
            }
        }

        Item {
            width: 1
            height: banner.visible ? 12 : 0
        }

        PermissionBanner {
            id: banner
            objectName: "folderBanner"
            width: column.width
            visible: root.popoverState.blockedFolders.length > 0
            message: PopupTexts.unreadableFoldersMessage(root.popoverState.blockedFolders)
            // The action shows the blocked folders in the file manager, as Review's does.
            actionTitle: qsTr("Show in File Manager")
            layout: PermissionBanner.Stacked
            onTriggered: root.popover.openFolderAccessSettings()
        }

        Item {
            width: 1
            height: modeSwitch.visible ? 14 : 0
        }

        PopupModeSwitch {
            id: modeSwitch
            objectName: "modeSwitch"
            width: column.width
            visible: root.popoverState.headline.kind !== PopoverEnums.HeadlineKind.setup
            popover: root.popover
            autoTidy: root.popoverState.autoTidy
            isEnabled: root.popoverState.isEnabled
        }

        Item {
            width: 1
            height: root.hasStrip ? 12 : 0
        }

        PopupStrip {
            id: strip
            objectName: "strip"
            width: column.width
            visible: root.hasStrip
            height: root.hasStrip ? implicitHeight : 0
            popover: root.popover
            strip: root.popoverState.strip
            now: root.now
        }

        Row {
            objectName: "dataNotice"
            visible: root.dataNoticeMessage.length > 0
            topPadding: 12
            spacing: 6
            width: column.width
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Notice")
            Accessible.description: root.dataNoticeMessage

            Symbol {
                name: "exclamationmark.triangle"
                size: 12
                color: Theme.catGold
            }
            PlainText {
                objectName: "dataNoticeText"
                width: column.width - 18
                text: root.dataNoticeMessage
                textStyle: Theme.Meta
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }

        Item { width: 1; height: 12 }

        PopupFooter {
            id: footer
            width: column.width
            popover: root.popover
            onQuitRequested: root.quitRequested()
        }
    }
}
