import QtQuick
import QtTest
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// Rows toggle by click and by keys; group headers select and expand; long groups
// show five files and a show-more row.
Item {
    id: root
    width: 900
    height: 900

    TestCase {
        id: testCase
        name: "ReviewRows"
        when: windowShown
        width: 900
        height: 900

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

        function init() {
            Fixture.reset()
        }

        // A screen listing `count` documents of one group.
        function screenWith(count) {
            const screen = createTemporaryObject(screenComponent, root)
            Fixture.setDocuments(count, "Documents")
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.files)
            const list = findChild(screen, "reviewList")
            tryVerify(() => list.count > 0)
            // The rule suggested for these files comes over the list a frame later and
            // moves its rows down: a pointer aimed before then misses.
            waitForRendering(screen)
            return { screen: screen, list: list }
        }

        // The row view of the row with this id, scrolled into view.
        function rowItem(list, id) {
            const index = Fixture.review.rowModel.indexOf(id)
            list.positionViewAtIndex(index, ListView.Center)
            return list.itemAtIndex(index)
        }

        function test_longGroupShowsFiveAndExpands() {
            const s = screenWith(7)
            compare(s.list.count, 1 + 5 + 1)
            const more = rowItem(s.list, "m:" + Fixture.groupId(0))
            verify(more)
            const line = more
            verify(line.isLastInGroup)
            compare(line.hidden, 2)
            Fixture.review.toggleExpanded(Fixture.groupId(0))
            tryCompare(s.list, "count", 1 + 7 + 1)
        }

        // The arrow keys move the current row; the list follows it, so it is never left
        // above the view or under the action bar. Keys 100-200 ms apart, as people type.
        function test_theCurrentRowStaysInView() {
            const s = screenWith(60)
            Fixture.review.toggleExpanded(Fixture.groupId(0))
            tryCompare(s.list, "count", 1 + 60 + 1)
            s.list.forceActiveFocus()
            const inView = () => {
                const item = s.list.currentItem
                const top = s.list.contentY
                const bottom = s.list.contentY + s.list.height - s.list.bottomMargin
                return item !== null && item.y >= top - 0.5 && item.y + item.rowHeight <= bottom + 0.5
            }
            for (let i = 0; i < 40; ++i) {
                keyClick(Qt.Key_Down)
                wait(100 + (i % 3) * 50)
                verify(inView(), "row " + s.list.currentIndex + " after Down")
            }
            verify(s.list.currentIndex >= 39)
            for (let i = 0; i < 40; ++i) {
                keyClick(Qt.Key_Up)
                wait(100 + (i % 3) * 50)
                verify(inView(), "row " + s.list.currentIndex + " after Up")
            }
            compare(s.list.currentIndex, 0)
        }

        function test_showMoreRowClicksExpandAndCollapse() {
            const s = screenWith(7)
            const groupId = Fixture.groupId(0)
            let more = rowItem(s.list, "m:" + groupId)
            mouseClick(more, 200, 18)
            tryCompare(s.list, "count", 9)
            more = rowItem(s.list, "m:" + groupId)
            mouseClick(more, 200, 18)
            tryCompare(s.list, "count", 7)
        }

        function test_groupOfFiveEndsOnItsLastFile() {
            const s = screenWith(5)
            compare(s.list.count, 6)
            const last = rowItem(s.list, "f:/home/ada/Downloads/Report 5.pdf")
            verify(last.isLastInGroup)
            compare(last.height, 36 + 12)
        }

        function test_clickTogglesAFileOnce() {
            const s = screenWith(3)
            const id = "f:/home/ada/Downloads/Report 2.pdf"
            const row = rowItem(s.list, id)
            // On the checkbox, which only draws: the row's click toggles once.
            mouseClick(row, row.columnX + 24, 18)
            tryCompare(Fixture.review, "selectedCount", 2)
            mouseClick(row, row.columnX + 300, 18)
            tryCompare(Fixture.review, "selectedCount", 3)
        }

        function test_groupCheckboxSelectsAndDeselectsAll() {
            const s = screenWith(7)
            const header = rowItem(s.list, "h:" + Fixture.groupId(0))
            const select = findChild(header, "groupSelectButton")
            compare(select.text, "Deselect all in group")
            verifyReadAsDrawn(select, Qt.Checked)
            mouseClick(select)
            tryCompare(Fixture.review, "selectedCount", 0)
            compare(select.text, "Select all in group")
            verifyReadAsDrawn(select, Qt.Unchecked)
            verify(!findChild(header, "groupTrashButton").enabled)
            Fixture.review.toggleFile("/home/ada/Downloads/Report 1.pdf")
            Fixture.review.toggleFile("/home/ada/Downloads/Report 2.pdf")
            tryCompare(Fixture.review, "selectedCount", 2)
            verifyReadAsDrawn(select, Qt.PartiallyChecked)
            verify(findChild(header, "groupTrashButton").enabled)
            mouseClick(select)
            tryCompare(Fixture.review, "selectedCount", 7)
            verifyReadAsDrawn(select, Qt.Checked)
        }

        // The box states its accessible check state itself: with a screen reader running,
        // a control sets it once and a check state set from the model leaves it as it was
        // (the group read as checked after Select None).
        function verifyReadAsDrawn(box, state) {
            compare(box.checkState, state)
            compare(box.Accessible.checked, state !== Qt.Unchecked)
            compare(box.Accessible.checkStateMixed, state === Qt.PartiallyChecked)
        }

        function test_accessiblePressTogglesTheGroup() {
            const s = screenWith(3)
            const header = rowItem(s.list, "h:" + Fixture.groupId(0))
            const select = findChild(header, "groupSelectButton")
            select.Accessible.pressAction()
            tryCompare(Fixture.review, "selectedCount", 0)
        }

        function test_keys_data() {
            return [
                { tag: "space on a file", row: 1, key: Qt.Key_Space, modifiers: Qt.NoModifier, selected: 6 },
                { tag: "shift+space on a file toggles its group", row: 1, key: Qt.Key_Space, modifiers: Qt.ShiftModifier, selected: 0 },
                { tag: "space on the header", row: 0, key: Qt.Key_Space, modifiers: Qt.NoModifier, selected: 0 },
                { tag: "alt+space does nothing", row: 1, key: Qt.Key_Space, modifiers: Qt.AltModifier, selected: 7 },
                { tag: "shift+ctrl+a selects none", row: 2, key: Qt.Key_A, modifiers: Qt.ShiftModifier | Qt.ControlModifier, selected: 0 },
            ]
        }

        function test_keys(data) {
            const s = screenWith(7)
            s.list.forceActiveFocus()
            s.list.currentIndex = data.row
            keyClick(data.key, data.modifiers)
            tryCompare(Fixture.review, "selectedCount", data.selected)
        }

        // The show-more row is reached with the arrow keys like any row, and Space or
        // Return presses it: Return there never moves files.
        function test_showMoreByKeyboard_data() {
            return [
                { tag: "space", key: Qt.Key_Space },
                { tag: "return", key: Qt.Key_Return },
            ]
        }

        function test_showMoreByKeyboard(data) {
            const s = screenWith(7)
            s.list.forceActiveFocus()
            s.list.currentIndex = 0
            for (let i = 0; i < 6; ++i)
                keyClick(Qt.Key_Down)
            compare(s.list.currentItem.rowId, "m:" + Fixture.groupId(0))
            keyClick(data.key)
            tryCompare(s.list, "count", 1 + 7 + 1)
            compare(s.list.currentItem.rowId, "m:" + Fixture.groupId(0))
            compare(Fixture.tidyCount, 0)
            keyClick(data.key)
            tryCompare(s.list, "count", 1 + 5 + 1)
            compare(Fixture.tidyCount, 0)
        }

        function test_groupCheckboxNamesItsKey() {
            const s = screenWith(3)
            const header = rowItem(s.list, "h:" + Fixture.groupId(0))
            const select = findChild(header, "groupSelectButton")
            mouseMove(select, select.width / 2, select.height / 2)
            const tip = findChild(select, "groupSelectTip")
            tryVerify(() => tip.visible)
            compare(tip.text, "Deselect all in group (Shift+Space)")
        }

        // A file row names its file in a tooltip while the pointer rests on it.
        function test_fileRowTooltipNamesTheFile() {
            const s = screenWith(2)
            const line = findChild(rowItem(s.list, "f:/home/ada/Downloads/Report 1.pdf"), "fileLine")
            mouseMove(line, line.width / 2, line.height / 2)
            tryVerify(() => line.toolTip !== null && line.toolTip.visible)
            compare(line.toolTip.text, line.fileName)
            mouseMove(s.list, 1, 1)
            tryVerify(() => !line.toolTip.visible)
        }

        // A name holding a line break or a tab still takes one line of its row, the
        // break and the tab shown as the characters they are.
        function test_aNameWithALineBreakStaysOnOneLine() {
            const screen = createTemporaryObject(screenComponent, root)
            Fixture.setFiles([{ name: "line\nbreak.pdf", folder: "Downloads", group: "Documents" },
                              { name: "tab\there.pdf", folder: "Downloads", group: "Documents" }])
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.files)
            const list = findChild(screen, "reviewList")
            tryCompare(list, "count", 3)
            waitForRendering(list)
            const expected = { "line\nbreak.pdf": "line\u240Abreak.pdf", "tab\there.pdf": "tab\u2409here.pdf" }
            for (const name of Object.keys(expected)) {
                const line = findChild(rowItem(list, "f:/home/ada/Downloads/" + name), "fileLine")
                let text = null
                for (let i = 0; i < line.children.length; ++i) {
                    if (line.children[i].text === expected[name])
                        text = line.children[i]
                }
                verify(text !== null, name)
                compare(text.lineCount, 1)
                verify(text.height <= line.height)
            }
        }

        // The keyboard highlight is on the current row of the focused list, and only there;
        // it lies over the row's card and under its line.
        function test_onlyTheFocusedListsCurrentRowIsHighlighted() {
            const s = screenWith(3)
            const highlighted = () => {
                const shown = []
                for (let i = 0; i < s.list.count; ++i) {
                    const row = s.list.itemAtIndex(i)
                    if (row && row.selectionFill && row.selectionFill.visible)
                        shown.push(i)
                }
                return shown
            }
            // What a screen reader follows: the same row, and only while the list has the focus.
            const focusedForScreenReaders = () => {
                const shown = []
                for (let i = 1; i < s.list.count; ++i) {
                    const line = findChild(s.list.itemAtIndex(i), "fileLine")
                    if (line && line.Accessible.focused)
                        shown.push(i)
                }
                return shown
            }
            compare(highlighted(), [])
            compare(focusedForScreenReaders(), [])
            s.list.forceActiveFocus()
            s.list.currentIndex = 1
            compare(highlighted(), [1])
            compare(focusedForScreenReaders(), [1])
            const row = s.list.itemAtIndex(1)
            verify(findChild(row, "fileLine").parent.z > row.selectionFill.z)
            s.list.currentIndex = 2
            compare(highlighted(), [2])
            compare(focusedForScreenReaders(), [2])
            findChild(s.screen, "filterField").forceActiveFocus()
            verify(!s.list.activeFocus)
            compare(highlighted(), [])
            compare(focusedForScreenReaders(), [])
            s.list.forceActiveFocus()
            compare(highlighted(), [2])
        }

        // Only a group whose name another group shares names where its files come from,
        // and only while the name is shared.
        function test_headerChipNamesTheSourceOfASharedName() {
            const screen = createTemporaryObject(screenComponent, root)
            Fixture.setFiles([{ name: "a.png", folder: "Desktop", group: "Images" },
                              { name: "b.png", folder: "Downloads", group: "images" },
                              { name: "c.pdf", folder: "Downloads", group: "Documents" }])
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.files)
            const list = findChild(screen, "reviewList")
            tryCompare(list, "count", 3 * 2)
            const chipOf = (groupName) => {
                const header = Fixture.modelRows().find(row => row.kind === ReviewRowEnums.RowContentKind.header
                                                               && row.name === groupName)
                return findChild(rowItem(list, header.rowId), "sourceTagChip")
            }
            const shared = [["Images", "Desktop"], ["images", "Downloads"]]
            for (const [group, tag] of shared) {
                const chip = chipOf(group)
                verify(chip !== null && chip.visible, group)
                compare(chip.text, tag)
            }
            verify(chipOf("Documents") === null)

            Fixture.removeFiles(["a.png"])
            tryCompare(list, "count", 2 * 2)
            const alone = chipOf("images")
            verify(alone === null || !alone.visible)
        }

        function test_ctrlAOnARowSelectsAll() {
            const s = screenWith(4)
            Fixture.review.selectNone()
            s.list.forceActiveFocus()
            s.list.currentIndex = 1
            keyClick(Qt.Key_A, Qt.ControlModifier)
            tryCompare(Fixture.review, "selectedCount", 4)
        }

        function test_ctrlBackspaceAsksAboutTheGroup() {
            const s = screenWith(3)
            s.list.forceActiveFocus()
            s.list.currentIndex = 2
            keyClick(Qt.Key_Backspace, Qt.ControlModifier)
            tryVerify(() => Fixture.review.confirmation !== undefined)
            compare(Fixture.review.confirmation.kind, MoveFeedbackEnums.ConfirmationKind.trashGroup)
            compare(Fixture.review.confirmation.trashCount, 3)
            tryVerify(() => s.screen.trashQuestion.opened)
        }

        function test_rowsNameTheirFolderOutsideAFolderFilter() {
            const s = screenWith(2)
            const line = () => findChild(rowItem(s.list, "f:/home/ada/Downloads/Report 1.pdf"), "fileLine")
            verify(line().showsSource)
            Fixture.review.folderFilter = "/home/ada/Downloads"
            tryVerify(() => !line().showsSource)
        }
    }
}
