import QtQuick
import QtTest
import Ziru.Design
import Ziru.Screens
import Ziru.Testing

// Pictures of History, light and dark: empty, days of tidies, an opened row, a row of
// many folders, a search that finds nothing. Only when ZIRU_SCREENSHOTS names a folder.
Rectangle {
    id: stage
    width: 900
    height: 760
    color: Theme.canvas

    Component {
        id: screenComponent
        HistoryScreen {
            width: stage.width
            height: stage.height
        }
    }

    TestCase {
        id: testCase
        name: "HistoryScreenshots"
        when: windowShown

        function init() {
            if (Fixture.screenshotFolder().length === 0)
                skip("ZIRU_SCREENSHOTS names no folder")
        }

        function cleanup() {
            Theme.dark = false
        }

        function make(history) {
            Fixture.reset(history)
            const screen = createTemporaryObject(screenComponent, stage, { history: Fixture.history })
            verify(screen)
            waitForRendering(screen)
            return screen
        }

        function shoot(name) {
            for (const dark of [false, true]) {
                Theme.dark = dark
                wait(150)
                grabImage(stage).save(Fixture.screenshotFolder() + "/history-" + name + (dark ? "-dark" : "-light") + ".png")
            }
            Theme.dark = false
        }

        // The first item under `item`, by the visual tree, named `name` and showing.
        function find(item, name) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name && child.visible)
                    return child
                const inner = find(child, name)
                if (inner)
                    return inner
            }
            return null
        }

        function test_pictures() {
            make("")
            wait(400)
            shoot("empty")

            let screen = make("list")
            shoot("days")
            mouseClick(find(screen, "rowButton"))
            wait(300)
            shoot("row-opened")

            screen = make("many")
            shoot("many-folders")
            findChild(screen, "filter").text = "zebra"
            wait(300)
            shoot("no-results")
        }
    }
}
