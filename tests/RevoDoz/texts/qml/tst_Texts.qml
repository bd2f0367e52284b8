pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Texts
import TextsTest

TestCase {
    id: root
    name: "Texts"

    function test_counts_data() {
        return [
            { tag: "files, 0", text: Texts.fileCountText(0), expected: "0 files" },
            { tag: "files, 1", text: Texts.fileCountText(1), expected: "1 file" },
            { tag: "days, 2", text: Texts.dayCountText(2), expected: "2 days" },
            { tag: "folders, many", text: Texts.folderCountText(1200), expected: "1,200 folders" },
            { tag: "minutes, 1", text: Texts.minuteCountText(1), expected: "1 minute" },
            { tag: "Move button, 1", text: Texts.moveFilesTitle(1), expected: "Move 1 File" },
            { tag: "Trash caption, 3", text: Texts.trashCountCaption(3), expected: "3 will go to the Trash" },
            { tag: "undone, 1", text: Texts.undoneSentence(1), expected: "Undone. 1 file is back where it was." },
            { tag: "panel label, 0", text: Texts.menuBarAccessibilityLabel(0), expected: "Ziru" },
            { tag: "panel label, 3", text: Texts.menuBarAccessibilityLabel(3), expected: "Ziru, 3 files waiting" },
            { tag: "group count, a name with a placeholder",
              text: Texts.groupCountText(9, "%1 <b>x</b>"), expected: "9 %1 <b>x</b>" },
            { tag: "going into", text: Texts.goingIntoText(0, true), expected: "Going to the Trash. You can undo this." },
            { tag: "blocked folders", text: Texts.blockedFoldersText(["/home/u/Desktop", "/home/u/%1"]),
              expected: "Ziru can’t see your Desktop and %1, so files there aren’t listed." },
            { tag: "middle truncation", text: Texts.middleTruncated("abcdefghijklmnopqrstuvwxyz0123"),
              expected: "abcdefghijk…stuvwxyz0123" },
        ]
    }

    function test_counts(data) {
        compare(data.text, data.expected)
    }

    function test_constants() {
        compare(Texts.undoneLine, "You’ve undone a few of these moves. A rule sends them where you choose.")
        compare(Texts.makeRuleButtonTitle, "Make a Rule…")
        compare(Texts.dismissTitle, "Don’t Suggest This Again")
        compare(Texts.makeRuleActionName, "Make a Rule")
    }

    // Values read from a model's properties are handed back as they are.
    function test_modelValues_data() {
        return [
            { tag: "headline", text: Texts.reviewHeadlineText(ModelValues.filesInFolder(1, "/home/u/Desktop")),
              expected: "1 file on your Desktop" },
            { tag: "subhead", text: Texts.reviewSubheadText(ModelValues.goingInto(2, true)),
              expected: "Going into 2 folders and the Trash. Nothing moves until you say so." },
            { tag: "toast", text: Texts.moveToastText(ModelValues.toast(5, 2)),
              expected: "Moved 5 files. 2 couldn’t be moved and are still where they were." },
            { tag: "confirmation", text: Texts.moveConfirmationTitle(ModelValues.trashGroup("%2 Old", 1)),
              expected: "Move 1 file from %2 Old to the Trash?" },
            { tag: "failure", text: Texts.failureSummaryMessage(ModelValues.failedOne("a%1.txt")),
              expected: "Couldn’t move “a%1.txt”. It had already been moved or deleted, so there was nothing to move." },
            { tag: "reason", text: Texts.failureReasonSentence(ModelValues.busy()),
              expected: "It may be open in another app. Close it and try again." },
            { tag: "destination shown", text: Texts.groupDestinationDisplayText(ModelValues.trashAfter(1)),
              expected: "Trash · older than 1 day" },
            { tag: "destination spoken", text: Texts.groupDestinationSpokenText(ModelValues.trashAfter(7)),
              expected: "Trash, when older than 7 days" },
            { tag: "pause", text: Texts.autoTidyPauseMessage(ModelValues.migrationIncomplete()),
              expected: "Automatic tidying is paused because your earlier Ziru data wasn’t fully imported. Ziru will try again next time it opens. Your files aren’t affected." },
            { tag: "suggestion headline",
              text: Texts.ruleSuggestionReviewHeadline(ModelValues.suggestion("mp4", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 3), false),
              expected: "Want a rule for “ABCDEFGHIJK…STUVWXYZ0123” videos?" },
            { tag: "suggestion hint", text: Texts.ruleSuggestionMakeRuleHint(ModelValues.suggestion("zip", "Backup", 3)),
              expected: "Opens a new rule for “Backup” archives in “Rules”." },
            { tag: "suggestion value",
              text: Texts.ruleSuggestionUndoneAccessibilityValue(ModelValues.suggestion("zip", "Backup", 4)),
              expected: "You’ve undone 4 of these moves. A rule sends them where you choose." },
            { tag: "suggestion announcement",
              text: Texts.ruleSuggestionDismissedAnnouncement(ModelValues.suggestion("jpg", "IMG", 3)),
              expected: "Got it. No more suggestions for “IMG” photos." },
            { tag: "kind noun", text: Texts.ruleSuggestionKindNoun(ModelValues.suggestion("mp3", "Song", 3)),
              expected: "audio" },
            { tag: "header", text: Texts.groupHeaderAccessibilityLabel(ModelValues.header("Images", "Downloads", 2)),
              expected: "Images from Downloads, 2 files, moves to Pictures, Images, by month" },
        ]
    }

    function test_modelValues(data) {
        compare(data.text, data.expected)
    }

    // A group row hands its destination over as separate roles; an absent age is undefined.
    function test_rowRoles_data() {
        return [
            { tag: "folder", isTrash: false, path: ["Pictures", "Screenshots"], byMonth: true, days: undefined,
              shown: "Pictures › Screenshots › by month", spoken: "Pictures, Screenshots, by month" },
            { tag: "Trash, no age", isTrash: true, path: [], byMonth: false, days: undefined,
              shown: "Trash", spoken: "Trash" },
            { tag: "Trash, 1 day", isTrash: true, path: [], byMonth: false, days: 1,
              shown: "Trash · older than 1 day", spoken: "Trash, when older than 1 day" },
            { tag: "Trash, 30 days", isTrash: true, path: [], byMonth: false, days: 30,
              shown: "Trash · older than 30 days", spoken: "Trash, when older than 30 days" },
        ]
    }

    function test_rowRoles(data) {
        compare(Texts.groupDestinationDisplayText(data.isTrash, data.path, data.byMonth, data.days), data.shown)
        compare(Texts.groupDestinationSpokenText(data.isTrash, data.path, data.byMonth, data.days), data.spoken)
    }

    function test_headerFromRoles_data() {
        return [
            { tag: "no source tag", sourceTag: undefined, expected: "Old, 2 files, moves to Trash, when older than 30 days" },
            { tag: "with a source tag", sourceTag: "Desktop",
              expected: "Old from Desktop, 2 files, moves to Trash, when older than 30 days" },
        ]
    }

    function test_headerFromRoles(data) {
        compare(Texts.groupHeaderAccessibilityLabel("Old", data.sourceTag, 2, true, [], false, 30), data.expected)
    }
}
