import QtQuick
import QtTest
import Ziru.Screens
import Ziru.Testing

// On the real engine: a tidy shows in History, and its Undo puts the files back.
Item {
    id: stage
    width: 900
    height: 900

    Component {
        id: screenComponent
        HistoryScreen {
            width: 900
            height: 900
        }
    }

    TestCase {
        name: "HistoryEndToEnd"
        when: windowShown

        function findAll(item, name) {
            let found = []
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name && child.visible)
                    found.push(child)
                found = found.concat(findAll(child, name))
            }
            return found
        }

        function test_aTidyShowsAndUndoPutsTheFilesBack() {
            const names = ["report #1.pdf", "100% done?.txt"]
            Machine.launch(names)
            tryVerify(() => Machine.app !== null, 20000)
            tryCompare(Machine, "pendingCount", 2, 20000)
            const screen = createTemporaryObject(screenComponent, stage, { history: Machine.app.history })
            verify(findChild(screen, "emptyState").visible)

            Machine.moveAll()
            tryCompare(Machine.app.history, "entryCount", 1, 20000)
            verify(!Machine.isInDownloads(names[0]))
            verify(!Machine.isInDownloads(names[1]))
            const list = findChild(screen, "historyList")
            tryCompare(list, "count", 1)
            waitForRendering(screen)
            compare(findAll(list.contentItem, "rowTitle").map(title => title.text), ["Moved 2 files"])

            const undo = findAll(list.contentItem, "undoButton")[0]
            verify(undo.enabled)
            mouseClick(undo)
            tryVerify(() => Machine.isInDownloads(names[0]) && Machine.isInDownloads(names[1]), 20000)
            tryVerify(() => findAll(list.contentItem, "stateText").map(state => state.text).join() === "Undone", 20000)
            tryVerify(() => findAll(list.contentItem, "undoButton").length === 0)
        }
    }
}
