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
            { tag: "files, 0", text: CountTexts.fileCountText(0), expected: "0 files" },
            { tag: "files, 1", text: CountTexts.fileCountText(1), expected: "1 file" },
            { tag: "days, 2", text: CountTexts.dayCountText(2), expected: "2 days" },
            { tag: "folders, many", text: CountTexts.folderCountText(1200), expected: "1,200 folders" },
            { tag: "minutes, 1", text: CountTexts.minuteCountText(1), expected: "1 minute" },
            { tag: "Move button, 1", text: CountTexts.moveFilesTitle(1), expected: "Move 1 File" },
            { tag: "Trash caption, 3", text: CountTexts.trashCountCaption(3), expected: "3 will go to the Trash" },
            { tag: "undone, 1", text: CountTexts.undoneSentence(1), expected: "Undone. 1 file is back where it was." },
            { tag: "panel label, 0", text: CountTexts.menuBarAccessibilityLabel(0), expected: "Ziru" },
            { tag: "panel label, 3", text: CountTexts.menuBarAccessibilityLabel(3), expected: "Ziru, 3 files waiting" },
            { tag: "group count, a name with a placeholder",
              text: CountTexts.groupCountText(9, "%1 <b>x</b>"), expected: "9 %1 <b>x</b>" },
            { tag: "going into", text: ReviewTexts.goingIntoText(0, true), expected: "Going to the Trash. You can undo this." },
            { tag: "blocked folders", text: NoticeTexts.blockedFoldersText(["/home/u/Desktop", "/home/u/%1"]),
              expected: "Ziru can’t see your Desktop and %1, so files there aren’t listed." },
            { tag: "middle truncation", text: MiddleTruncation.middleTruncated("abcdefghijklmnopqrstuvwxyz0123"),
              expected: "abcdefghijk…stuvwxyz0123" },
        ]
    }

    function test_counts(data) {
        compare(data.text, data.expected)
    }

    function test_constants() {
        compare(SuggestionTexts.undoneLine, "You’ve undone a few of these moves. A rule sends them where you choose.")
        compare(SuggestionTexts.makeRuleButtonTitle, "Make a Rule…")
        compare(SuggestionTexts.dismissTitle, "Don’t Suggest This Again")
        compare(SuggestionTexts.makeRuleActionName, "Make a Rule")
    }

    // Values read from a model's properties are handed back as they are.
    function test_modelValues_data() {
        return [
            { tag: "headline", text: ReviewTexts.headlineText(ModelValues.filesInFolder(1, "/home/u/Desktop")),
              expected: "1 file on your Desktop" },
            { tag: "subhead", text: ReviewTexts.subheadText(ModelValues.goingInto(2, true)),
              expected: "Going into 2 folders and the Trash. Nothing moves until you say so." },
            { tag: "toast", text: ReviewTexts.moveToastText(ModelValues.toast(5, 2)),
              expected: "Moved 5 files. 2 couldn’t be moved and are still where they were." },
            { tag: "confirmation", text: ReviewTexts.confirmationTitle(ModelValues.trashGroup("%2 Old", 1)),
              expected: "Move 1 file from %2 Old to the Trash?" },
            { tag: "failure", text: NoticeTexts.failureSummaryMessage(ModelValues.failedOne("a%1.txt")),
              expected: "Couldn’t move “a%1.txt”. It had already been moved or deleted, so there was nothing to move." },
            { tag: "reason", text: NoticeTexts.failureReasonSentence(ModelValues.busy()),
              expected: "It may be open in another app. Close it and try again." },
            { tag: "destination shown", text: DestinationTexts.displayText(ModelValues.trashAfter(1)),
              expected: "Trash · older than 1 day" },
            { tag: "destination spoken", text: DestinationTexts.spokenText(ModelValues.trashAfter(7)),
              expected: "Trash, when older than 7 days" },
            { tag: "pause", text: NoticeTexts.autoTidyPauseMessage(ModelValues.migrationIncomplete()),
              expected: "Automatic tidying is paused because your earlier Ziru data wasn’t fully imported. Ziru will try again next time it opens. Your files aren’t affected." },
            { tag: "suggestion headline",
              text: SuggestionTexts.reviewHeadline(ModelValues.suggestion("mp4", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 3), false),
              expected: "Want a rule for “ABCDEFGHIJK…STUVWXYZ0123” videos?" },
            { tag: "suggestion hint", text: SuggestionTexts.makeRuleHint(ModelValues.suggestion("zip", "Backup", 3)),
              expected: "Opens a new rule for “Backup” archives in “Rules”." },
            { tag: "suggestion value",
              text: SuggestionTexts.undoneAccessibilityValue(ModelValues.suggestion("zip", "Backup", 4)),
              expected: "You’ve undone 4 of these moves. A rule sends them where you choose." },
            { tag: "suggestion announcement",
              text: SuggestionTexts.dismissedAnnouncement(ModelValues.suggestion("jpg", "IMG", 3)),
              expected: "Got it. No more suggestions for “IMG” photos." },
            { tag: "kind noun", text: ModelValues.suggestion("mp3", "Song", 3).kindNoun(),
              expected: "audio" },
            { tag: "header", text: DestinationTexts.accessibilityLabel(ModelValues.header("Images", "Downloads", 2)),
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
        compare(DestinationTexts.displayText(data.isTrash, data.path, data.byMonth, data.days), data.shown)
        compare(DestinationTexts.spokenText(data.isTrash, data.path, data.byMonth, data.days), data.spoken)
    }

    function test_headerFromRoles_data() {
        return [
            { tag: "no source tag", sourceTag: undefined, expected: "Old, 2 files, moves to Trash, when older than 30 days" },
            { tag: "with a source tag", sourceTag: "Desktop",
              expected: "Old from Desktop, 2 files, moves to Trash, when older than 30 days" },
        ]
    }

    function test_headerFromRoles(data) {
        compare(DestinationTexts.accessibilityLabel("Old", data.sourceTag, 2, true, [], false, 30), data.expected)
    }
}
