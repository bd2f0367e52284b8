import QtQuick
import QtTest
import Ziru.Screens
import Ziru.Testing

// What the Review list draws, what it offers a screen reader and what a click changes
// are the model's rows, after every step of a session on the real screen and models:
// a partial Move, a filter typed key by key until nothing matches and cleared three
// ways, files removed and added by other programs, Show N More, Select None and All,
// and a full Move. The session runs at several typing speeds: rows that were still
// sliding or fading when the next change came were left behind at some of them.
Item {
    id: root
    width: 1000
    height: 1300

    TestCase {
        id: testCase
        name: "ReviewListTruth"
        when: windowShown
        width: root.width
        height: root.height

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

        readonly property string downloads: "/home/ada/Downloads/"

        // Four groups of different kinds; Audio is long enough for a show-more row.
        function sessionFiles() {
            const files = [
                { name: "a.pdf", group: "Documents", category: "documents" },
                { name: "b.pdf", group: "Documents", category: "documents" },
                { name: "c.pdf", group: "Documents", category: "documents" },
                { name: "budget.xlsx", group: "Spreadsheets & Slides", category: "codeAndData" },
                { name: "plan.xlsx", group: "Spreadsheets & Slides", category: "codeAndData" },
                { name: "photo 1.jpg", group: "Images", category: "images" },
                { name: "photo 2.jpg", group: "Images", category: "images" },
            ]
            for (let i = 1; i <= 7; ++i)
                files.push({ name: "song " + i + ".mp3", group: "Audio", category: "audio" })
            return files
        }

        function open() {
            Fixture.reset()
            const screen = createTemporaryObject(screenComponent, root)
            Fixture.setFiles(sessionFiles())
            tryCompare(screen, "phaseKind", "files")
            const list = findChild(screen, "reviewList")
            tryVerify(() => list.count > 0)
            return { screen: screen, list: list }
        }

        function shownOpacity(item) {
            let opacity = 1
            for (let it = item; it; it = it.parent)
                opacity *= it.opacity
            return opacity
        }

        // The delegates the list has made, wherever they are.
        function delegatesOf(list) {
            const found = []
            const children = list.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i].rowId !== undefined)
                    found.push(children[i])
            }
            return found
        }

        // The delegates a person sees: in the scene, visible, not transparent, inside the
        // viewport; sorted from top to bottom.
        function drawnRows(list) {
            if (!list.visible || shownOpacity(list) <= 0)
                return []
            const top = list.contentY
            const bottom = list.contentY + list.height
            return delegatesOf(list)
                .filter(d => d.visible && d.y + d.height > top + 0.5 && d.y < bottom - 0.5)
                .sort((a, b) => a.y - b.y)
        }

        // Where the list's rows start on the left, in list coordinates.
        function columnX(list) {
            return Math.max(40, (list.width - Math.min(720, list.width - 80)) / 2)
        }

        function describe(rows) {
            return rows.map(r => r.rowId).join(", ")
        }

        function verifyModelIsGrouped(rows, step) {
            let header = null
            for (const row of rows) {
                if (row.kind === "header") {
                    header = row
                    continue
                }
                verify(header !== null, step + ": the model's " + row.rowId + " has no header above it")
                compare(row.groupId, header.groupId, step + ": the model's " + row.rowId + " sits under its own group")
                if (row.kind === "file")
                    compare(row.category, header.category, step + ": " + row.fileName + " shares its group's kind")
            }
        }

        // Everything the session promises, checked at this moment.
        function verifyTruth(s, step) {
            tryVerify(() => !isPolishScheduled(s.list) && !isPolishScheduled(s.screen), 2000, step + ": the list settles")
            const list = s.list
            const rows = Fixture.modelRows()
            const ids = rows.map(r => r.rowId)
            verify(list.model === Fixture.review.rowModel, step + ": the list keeps its model")
            verifyModelIsGrouped(rows, step)

            // Every delegate inside the viewport that can be seen or clicked is drawn in
            // full, in its place: none left transparent or shifted aside.
            const top = list.contentY
            const bottom = list.contentY + list.height
            if (list.visible) {
                for (const d of delegatesOf(list)) {
                    if (!d.visible || d.y + d.height <= top + 0.5 || d.y >= bottom - 0.5)
                        continue
                    verify(shownOpacity(d) > 0, step + ": " + d.rowId + " is in view, takes clicks, and cannot be seen")
                    compare(d.x, 0, step + ": " + d.rowId + " is in its place across")
                }
            }

            const drawn = drawnRows(list)
            const where = step + ": drawn [" + describe(drawn) + "], model [" + ids.join(", ") + "]"
            if (ids.length > 0 && list.visible && Fixture.review.phase.kind === "files")
                verify(drawn.length > 0, where + ": the list draws nothing")
            for (let k = 0; k < drawn.length; ++k) {
                const d = drawn[k]
                const index = ids.indexOf(d.rowId)
                verify(index >= 0, where + ": " + d.rowId + " is drawn but not in the model")
                compare(d.index, index, where + ": " + d.rowId + " is drawn at the model's place")
                const row = rows[index]
                compare(d.kind, row.kind, where)
                compare(d.groupId, row.groupId, where)
                if (row.kind === "file") {
                    compare(d.fileName, row.fileName, where)
                    compare(d.isIncluded, row.isIncluded, where + ": " + d.rowId + " shows its selection")
                }
                if (k > 0) {
                    const above = drawn[k - 1]
                    compare(ids.indexOf(above.rowId) + 1, index, where + ": the rows follow the model's order")
                    verify(Math.abs(above.y + above.height - d.y) < 0.5,
                           where + ": " + d.rowId + " starts where " + above.rowId + " ends (no overlap, no gap)")
                }
                if (row.kind !== "header") {
                    let header = null
                    for (let j = k - 1; j >= 0 && header === null; --j) {
                        if (drawn[j].kind === "header")
                            header = drawn[j]
                    }
                    if (header !== null)
                        compare(header.groupId, d.groupId, where + ": " + d.rowId + " is drawn under its own group")
                }
            }
            if (drawn.length > 0) {
                const first = drawn[0]
                const last = drawn[drawn.length - 1]
                if (ids.indexOf(first.rowId) > 0)
                    verify(first.y <= top + 0.5, where + ": rows are missing at the top of the view")
                if (ids.indexOf(last.rowId) < ids.length - 1)
                    verify(last.y + last.height >= bottom - 0.5, where + ": rows are missing at the bottom of the view")
            }

            // A screen reader finds the model's rows, each once, in order, none hidden.
            const heard = Fixture.accessibleRows(s.list)
            let previous = -1
            for (const element of heard) {
                const index = ids.indexOf(element.rowId)
                verify(!element.invisible, step + ": a screen reader finds the hidden element \"" + element.name
                                           + "\" of " + element.rowId)
                verify(index >= 0, step + ": a screen reader finds " + element.rowId + ", which the model no longer has")
                verify(index > previous, step + ": a screen reader finds " + element.rowId + " twice or out of order")
                previous = index
            }
            for (const d of drawn)
                verify(heard.some(e => e.rowId === d.rowId), step + ": a screen reader does not find " + d.rowId)

            if (Fixture.review.phase.kind === "noMatches")
                verify(findChild(s.screen, "noMatchesText").visible, step + ": the no-matches state shows")
        }

        // A click where the list shows nothing toggles nothing.
        function clickEmptySpace(s, step) {
            const list = s.list
            if (!list.visible)
                return
            const drawn = drawnRows(list)
            const y = drawn.length > 0 ? drawn[drawn.length - 1].y + drawn[drawn.length - 1].height - list.contentY + 24 : 40
            // Clear of the action bar and the toast over the bottom of the screen.
            if (y > list.height - 180)
                return
            const selected = Fixture.review.selectedCount
            const excluded = Fixture.excludedPaths()
            for (const x of [columnX(list) + 24, columnX(list) + 240])
                mouseClick(list, x, y)
            wait(0)
            compare(Fixture.review.selectedCount, selected, step + ": a click on empty space toggles nothing")
            compare(Fixture.excludedPaths(), excluded, step + ": a click on empty space toggles nothing")
        }

        // Checks at once, after the typing pause and after anything still moving would
        // have ended; then clicks on empty space.
        function settle(s, step, pause) {
            verifyTruth(s, step)
            wait(pause)
            verifyTruth(s, step + ", " + pause + " ms later")
            wait(400)
            verifyTruth(s, step + ", 400 ms more")
            clickEmptySpace(s, step)
            verifyTruth(s, step + ", after the click on empty space")
        }

        function delegateOf(list, id) {
            const index = Fixture.modelRows().map(r => r.rowId).indexOf(id)
            verify(index >= 0, id + " is in the model")
            list.positionViewAtIndex(index, ListView.Contain)
            const item = list.itemAtIndex(index)
            verify(item !== null, id + " has a delegate")
            return item
        }

        function clickRow(s, id) {
            const item = delegateOf(s.list, id)
            mouseClick(item, columnX(s.list) + 240, 18)
        }

        function filterInput(s) {
            const field = findChild(s.screen, "filterField")
            mouseClick(field, 60, field.height / 2)
            return field
        }

        function clearButtonOf(item) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (String(child).startsWith("AbstractButton") && child.visible)
                    return child
                const found = clearButtonOf(child)
                if (found)
                    return found
            }
            return null
        }

        // One key every `pause` milliseconds, checked after each.
        function typeFilter(s, text, pause) {
            filterInput(s)
            for (let i = 0; i < text.length; ++i) {
                keyClick(text[i])
                verifyTruth(s, "typed \"" + text.slice(0, i + 1) + "\"")
                wait(pause)
                verifyTruth(s, "typed \"" + text.slice(0, i + 1) + "\", " + pause + " ms later")
            }
        }

        function test_listIsTheModel_data() {
            return [16, 80, 120, 200].map(ms => ({ tag: ms + " ms per key", pause: ms }))
        }

        function test_listIsTheModel(data) {
            const s = open()
            const pause = data.pause
            settle(s, "first scan", pause)

            // A partial Move: b.pdf is unticked and stays.
            clickRow(s, "f:" + downloads + "b.pdf")
            tryCompare(Fixture.review, "selectedCount", 13)
            settle(s, "b.pdf unticked", pause)
            mouseClick(findChild(s.screen, "moveButton"))
            tryVerify(() => Fixture.review.toast !== undefined)
            compare(Fixture.review.toast.moved, 13)
            settle(s, "partial move", pause)
            compare(Fixture.modelRows().map(r => r.rowId), ["h:" + Fixture.groupId(0), "f:" + downloads + "b.pdf"])

            // Typing until nothing matches, then clearing it each of the three ways.
            Fixture.setFiles(sessionFiles())
            tryCompare(Fixture.review, "visibleCount", 14)
            settle(s, "files back", pause)
            for (const way of ["Clear Filter", "Escape", "the clear button"]) {
                typeFilter(s, "song 3z", pause)
                tryCompare(s.screen, "phaseKind", "noMatches")
                settle(s, "nothing matches", pause)
                if (way === "Clear Filter") {
                    mouseClick(findChild(s.screen, "clearFilterButton"))
                } else if (way === "Escape") {
                    filterInput(s)
                    keyClick(Qt.Key_Escape)
                } else {
                    const button = clearButtonOf(findChild(s.screen, "filterField"))
                    verify(button !== null)
                    mouseClick(button)
                }
                tryCompare(Fixture.review, "filterText", "")
                tryCompare(s.screen, "phaseKind", "files")
                settle(s, "filter cleared by " + way, pause)
            }

            // Files deleted and added by other programs.
            Fixture.removeFiles(["song 2.mp3"])
            tryVerify(() => Fixture.review.visibleCount === 13)
            settle(s, "song 2.mp3 deleted outside", pause)
            Fixture.removeFiles(["photo 1.jpg"])
            tryVerify(() => Fixture.review.visibleCount === 12)
            wait(Math.min(pause, 100))
            Fixture.addFiles([{ name: "song 9.mp3", group: "Audio", category: "audio" },
                              { name: "d.pdf", group: "Documents", category: "documents" }])
            tryVerify(() => Fixture.review.visibleCount === 14)
            settle(s, "files added while one went", pause)

            // Show N More, then Show Fewer.
            const audio = Fixture.modelRows().find(r => r.kind === "more").groupId
            clickRow(s, "m:" + audio)
            tryVerify(() => Fixture.modelRows().some(r => r.rowId === "f:" + downloads + "song 9.mp3"))
            settle(s, "Show 2 More", pause)
            clickRow(s, "m:" + audio)
            tryVerify(() => !Fixture.modelRows().some(r => r.rowId === "f:" + downloads + "song 9.mp3"))
            settle(s, "Show Fewer", pause)

            // Select None, then Select All.
            mouseClick(findChild(s.screen, "selectNoneButton"))
            tryCompare(Fixture.review, "selectedCount", 0)
            settle(s, "None", pause)
            mouseClick(findChild(s.screen, "selectAllButton"))
            tryCompare(Fixture.review, "selectedCount", 14)
            settle(s, "Select All", pause)

            // A full Move.
            mouseClick(findChild(s.screen, "moveButton"))
            tryCompare(s.screen, "phaseKind", "allTidy")
            compare(Fixture.modelRows().length, 0)
            settle(s, "full move", pause)
        }
    }
}
