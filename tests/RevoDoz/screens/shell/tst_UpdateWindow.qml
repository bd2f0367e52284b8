import QtQuick
import QtTest
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// "Check for Updates…" says what it found, in the update window, with the real check-only
// updater: over a fake feed, or without one as the default build is. Only a newer
// version offers its page, and only an https one opens.
TestCase {
    id: root

    name: "UpdateWindow"
    when: windowShown

    Component {
        id: windowComponent
        UpdateWindow {}
    }
    Component {
        id: spyComponent
        SignalSpy { signalName: "openRequested" }
    }

    function cleanup() {
        Theme.dark = false
    }

    // Checks as the command does, and shows the window the updater asked the shell for.
    function checked(withFeed, answer) {
        const app = Fixture.updaterApp(withFeed, answer)
        const requests = createTemporaryObject(spyComponent, root, { target: app.presence })
        const window = createTemporaryObject(windowComponent, null, { app: app })
        verify(window)
        app.updates.checkForUpdates()
        tryCompare(requests, "count", 1)
        compare(requests.signalArguments[0][0], "update")
        verify(app.presence.isVisible("update"))
        window.show()
        window.requestActivate()
        tryCompare(window, "active", true)
        return window
    }

    function test_outcomes_data() {
        return [
            { tag: "no feed: the system's software updates", feed: false, answer: "",
              title: "Updates come with your system.",
              message: "New versions of Ziru come with your system’s software updates, so it doesn’t check for them itself.",
              page: "" },
            { tag: "up to date", feed: true, answer: '{"version": "1.4", "pageUrl": "https://example.org/1.4"}',
              title: "You’re up to date.", message: "Ziru 1.4.0 is the newest version.", page: "" },
            { tag: "a newer version", feed: true, answer: '{"version": "2.0.1", "pageUrl": "https://example.org/2.0.1"}',
              title: "A new version of Ziru is available.",
              message: "Ziru 2.0.1 is out; you have 1.4.0. Its page tells what is new and how to get it.",
              page: "https://example.org/2.0.1" },
            { tag: "no answer", feed: true, answer: "",
              title: "Couldn’t check for updates.", message: "The update server gave no usable answer. Try again later.",
              page: "" },
            { tag: "a page that is not https is no answer", feed: true,
              answer: '{"version": "2.0", "pageUrl": "http://example.org/2.0"}',
              title: "Couldn’t check for updates.", message: "The update server gave no usable answer. Try again later.",
              page: "" },
        ]
    }

    function test_outcomes(data) {
        const window = checked(data.feed, data.answer)
        compare(findChild(window, "updateTitle").text, data.title)
        compare(findChild(window, "updateMessage").text, data.message)
        const content = findChild(window, "updateContent")
        compare(content.Accessible.name, data.title)
        compare(content.Accessible.description, data.message)
        const done = findChild(window, "updateDoneButton")
        const open = findChild(window, "updateOpenPageButton")
        compare(open.visible, data.page.length > 0)
        compare(done.text, data.page.length > 0 ? "Not Now" : "OK")
        if (data.page.length > 0) {
            compare(open.text, "Open Download Page")
            mouseClick(open)
            compare(Fixture.openedPages(), [data.page])
        } else {
            mouseClick(done)
            compare(Fixture.openedPages(), [])
        }
        tryCompare(window, "visible", false)
        verify(!window.app.presence.isVisible("update"))
        verify(window.app.updates.canCheck)
    }

    function test_keys_data() {
        return [
            { tag: "Return presses the focused page button", key: Qt.Key_Return, opens: true },
            { tag: "Escape is done, opening nothing", key: Qt.Key_Escape, opens: false },
        ]
    }

    function test_keys(data) {
        const window = checked(true, '{"version": "2.0.1", "pageUrl": "https://example.org/2.0.1"}')
        tryVerify(() => findChild(window, "updateOpenPageButton").activeFocus)
        keyClick(data.key)
        tryCompare(window, "visible", false)
        compare(Fixture.openedPages(), data.opens ? ["https://example.org/2.0.1"] : [])
        verify(!window.app.presence.isVisible("update"))
    }

    function test_closingTheWindowIsDone() {
        const window = checked(false, "")
        window.close()
        tryCompare(window, "visible", false)
        verify(!window.app.presence.isVisible("update"))
        // The next check shows it again.
        window.app.updates.checkForUpdates()
        verify(window.app.presence.isVisible("update"))
    }

    function test_screenshots_data() {
        const rows = test_outcomes_data()
        const all = []
        for (const row of rows.slice(0, 4)) {
            all.push(Object.assign({}, row, { tag: row.tag + " light", dark: false }))
            all.push(Object.assign({}, row, { tag: row.tag + " dark", dark: true }))
        }
        return all
    }

    function test_screenshots(data) {
        if (Fixture.screenshotFolder.length === 0)
            skip("ZIRU_SCREENSHOTS names no folder")
        Theme.dark = data.dark
        const window = checked(data.feed, data.answer)
        wait(200)
        const image = grabImage(window.contentItem)
        image.save(Fixture.screenshotFolder + "/update-" + data.tag.replace(/[^a-z0-9]+/gi, "-") + ".png")
    }
}
