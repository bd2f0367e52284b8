import QtQuick
import QtTest
import Ziru.Design
import Ziru.Screens
import Ziru.Testing

// Not a test: renders the Review screen's phases, notices, toast, Trash question and
// cards into PNGs, light and dark, for a person to look at. Run by
// scripts/screenshots.sh, which names the folder in ZIRU_SCREENSHOTS.
Rectangle {
    id: canvas
    width: 1000
    height: 760
    color: Theme.canvas

    TestCase {
        id: testCase
        name: "ReviewShots"
        when: windowShown
        width: 1000
        height: 760

        Component {
            id: screenComponent
            ReviewScreen {
                width: testCase.width
                height: testCase.height
                review: Fixture.review
                history: Fixture.history
                preferences: Fixture.preferences
                footer: Fixture.footer
                navigation: Fixture.navigation
                planSuggestions: Fixture.planSuggestions
                undoSuggestion: Fixture.undoSuggestion
            }
        }

        function shoot(name) {
            wait(400)
            for (const dark of [false, true]) {
                Theme.dark = dark
                wait(150)
                const image = grabImage(canvas)
                image.save(Fixture.shotsDir() + "/review-" + name + (dark ? "-dark" : "-light") + ".png")
            }
            Theme.dark = false
        }

        property Item shown: null

        // A fresh screen on fresh models; the old screen goes first.
        function open() {
            if (testCase.shown)
                testCase.shown.destroy()
            wait(0)
            Fixture.reset()
            testCase.shown = screenComponent.createObject(canvas)
            return testCase.shown
        }

        function mixedFiles() {
            return [
                { name: "Quarterly report final v2.pdf", group: "Documents", size: 1834000 },
                { name: "Invoice 2026-11.pdf", group: "Documents", size: 94000 },
                { name: "Letter.docx", group: "Documents", size: 0, folder: "Desktop" },
                { name: "Holiday 1.jpg", group: "Images", size: 3400000, folder: "Desktop" },
                { name: "Holiday 2.jpg", group: "Images", size: 3100000, folder: "Desktop" },
                { name: "Holiday 3.jpg", group: "Images", size: 2900000, folder: "Desktop" },
                { name: "Holiday 4.jpg", group: "Images", size: 2800000, folder: "Desktop" },
                { name: "Holiday 5.jpg", group: "Images", size: 3000000, folder: "Desktop" },
                { name: "Holiday 6.jpg", group: "Images", size: 3300000, folder: "Desktop" },
                { name: "Holiday 7.jpg", group: "Images", size: 3500000, folder: "Desktop" },
                { name: "old-installer.zip", trash: true, size: 48000000 },
            ]
        }

        function test_shots() {
            let screen = open()
            shoot("loading")

            screen = open()
            Fixture.setFiles(mixedFiles())
            tryCompare(screen, "phaseKind", "files")
            Fixture.review.toggleFile("/home/ada/Downloads/old-installer.zip")
            shoot("files")

            Fixture.setMenuBarTip(true)
            Fixture.setFailure(2)
            Fixture.setUnreadable({ "/home/ada/Desktop": "denied" })
            shoot("notices")

            screen = open()
            Fixture.setFiles(mixedFiles())
            tryCompare(screen, "phaseKind", "files")
            Fixture.failFiles(["Letter.docx"])
            Fixture.review.toggleFile("/home/ada/Downloads/old-installer.zip")
            Fixture.review.moveSelection()
            tryVerify(() => Fixture.review.toast !== undefined)
            shoot("toast")

            screen = open()
            Fixture.setFiles(mixedFiles())
            tryCompare(screen, "phaseKind", "files")
            Fixture.review.askToTrashGroup(Fixture.groupId(1))
            tryVerify(() => screen.trashQuestion.opened)
            shoot("trash-question")

            screen = open()
            const stl = []
            for (let i = 1; i <= 12; ++i)
                stl.push({ name: "bracket " + i + ".stl", group: "Other" })
            Fixture.setFiles(stl)
            tryCompare(screen, "phaseKind", "files")
            shoot("plan-card")
            findChild(screen, "planSuggestionCard").action.triggered()
            shoot("plan-card-added")

            screen = open()
            Fixture.setUndoneHistory("Invoice", "pdf", 2)
            Fixture.setFiles([])
            Fixture.review.rescan()
            tryCompare(screen, "phaseKind", "allTidy")
            shoot("all-tidy-undo-card")

            screen = open()
            Fixture.setFiles([{ name: "a.pdf" }])
            tryCompare(screen, "phaseKind", "files")
            Fixture.review.filterText = "zebra"
            shoot("no-matches")
            Fixture.review.filterText = ""
            Fixture.review.folderFilter = "/home/ada/Desktop"
            shoot("folder-clear")

            // After a partial Move: only the file left behind is listed.
            screen = open()
            Fixture.setFiles(mixedFiles())
            tryCompare(screen, "phaseKind", "files")
            for (const path of ["/home/ada/Desktop/Holiday 6.jpg", "/home/ada/Desktop/Holiday 7.jpg",
                                "/home/ada/Downloads/Invoice 2026-11.pdf", "/home/ada/Downloads/old-installer.zip"])
                Fixture.review.toggleFile(path)
            Fixture.review.moveSelection()
            tryVerify(() => Fixture.review.toast !== undefined)
            shoot("partial-move")

            // A filter typed until nothing matched, then cleared: every group is back.
            screen = open()
            Fixture.setFiles(mixedFiles())
            tryCompare(screen, "phaseKind", "files")
            const field = findChild(screen, "filterField")
            mouseClick(field, 60, field.height / 2)
            for (const key of "holidayz") {
                keyClick(key)
                wait(120)
            }
            tryCompare(screen, "phaseKind", "noMatches")
            keyClick(Qt.Key_Escape)
            tryCompare(screen, "phaseKind", "files")
            shoot("filter-cleared")

            screen = open()
            Fixture.setUnreadable({ "/home/ada/Desktop": "denied", "/home/ada/Downloads": "missing" })
            tryCompare(screen, "phaseKind", "blocked")
            shoot("blocked")
        }
    }
}
