import QtQuick
import QtTest
import Ziru.Screens
import Ziru.Testing

// The watching status at the foot of the sidebar: its states, texts and the one button.
Item {
    id: root
    width: 300
    height: 200

    Component {
        id: footerComponent
        SidebarFooter {
            width: 216
            footer: Fixture.app.sidebarFooter
        }
    }

    TestCase {
        id: testCase
        name: "Footer"
        when: windowShown

        property var footer: null

        function init() {
            Fixture.reset()
            footer = createTemporaryObject(footerComponent, root)
            waitForRendering(footer)
        }

        function part(name) {
            const item = findChild(footer, name)
            verify(item !== null, "no " + name)
            return item
        }

        function test_states_data() {
            return [
                { tag: "watching, Ask first", watching: true, automatic: false, folders: "both", denied: [],
                  title: "Watching", button: "Pause", buttonSpoken: "Pause Watching",
                  spoken: "Status: Watching, Ask first mode", lock: false,
                  detail: "Watching Desktop and Downloads. New files wait in Review." },
                { tag: "watching, Automatic", watching: true, automatic: true, folders: "both", denied: [],
                  title: "Watching", button: "Pause", buttonSpoken: "Pause Watching",
                  spoken: "Status: Watching, Automatic mode", lock: false,
                  detail: "Watching Desktop and Downloads. New files are tidied automatically." },
                { tag: "paused", watching: false, automatic: false, folders: "both", denied: [],
                  title: "Paused", button: "Resume", buttonSpoken: "Resume Watching", spoken: "Status: Paused", lock: false,
                  detail: "Paused. New files aren’t checked until you resume." },
                { tag: "one folder blocked, while paused too", watching: false, automatic: false, folders: "both",
                  denied: ["downloads"], title: "Downloads blocked", button: "Fix…", buttonSpoken: "Fix Folder Access",
                  spoken: "Status: Downloads blocked", lock: true,
                  detail: "Ziru can’t see your Downloads. Click “Fix…” to show it in the file manager." },
                { tag: "two folders blocked", watching: true, automatic: false, folders: "both",
                  denied: ["downloads", "desktop"], title: "No access", button: "Fix…", buttonSpoken: "Fix Folder Access",
                  spoken: "Status: No access to your folders", lock: true,
                  detail: "Ziru can’t see your folders. Click “Fix…” to show them in the file manager." },
                { tag: "no folder watched", watching: true, automatic: false, folders: "none", denied: [],
                  title: "Watching", button: "Pause", buttonSpoken: "Pause Watching",
                  spoken: "Status: Watching, Ask first mode", lock: false,
                  detail: "No folders are watched. Add one in Settings." },
            ]
        }

        function test_states(data) {
            if (data.folders === "none")
                Fixture.app.preferences.watchedFolders = []
            Fixture.app.preferences.watching = data.watching
            Fixture.app.preferences.autoTidy = data.automatic
            Fixture.setWaiting({}, data.denied.map(name => name === "desktop" ? Fixture.desktop : Fixture.downloads))

            tryCompare(part("footerTitle"), "text", data.title)
            tryCompare(part("footerTitle"), "opacity", 1)
            compare(part("footerButton").text, data.button)
            compare(part("footerButton").Accessible.name, data.buttonSpoken)
            compare(part("footerTitle").parent.Accessible.name, data.spoken)
            compare(part("footerTitle").parent.Accessible.description, data.detail)
            compare(part("statusLock").visible, data.lock)
            compare(part("statusDot").visible, !data.lock)
        }

        function test_buttonPausesAndResumes() {
            verify(part("footerButton").enabled)
            mouseClick(part("footerButton"))
            compare(Fixture.app.preferences.watching, false)
            tryCompare(part("footerButton"), "text", "Resume")
            part("footerButton").Accessible.pressAction()
            compare(Fixture.app.preferences.watching, true)
            // Tabbed to, it takes Return as Space.
            part("footerButton").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(Fixture.app.preferences.watching, false)
            compare(Fixture.settingsOpened, [])
        }

        // Blocked: the button opens the folder settings rather than resuming.
        function test_blockedButtonOpensSettings() {
            Fixture.app.preferences.watching = false
            Fixture.setWaiting({}, [Fixture.downloads])
            tryCompare(part("footerButton"), "text", "Fix…")
            mouseClick(part("footerButton"))
            compare(Fixture.settingsOpened, ["filesAndFolders"])
            compare(Fixture.app.preferences.watching, false)
        }

        // The click acts on the state of that moment, not on the one drawn.
        function test_clickReadsTheStateAgain() {
            Fixture.setWaiting({}, [Fixture.downloads])
            footer.act()
            compare(Fixture.settingsOpened, ["filesAndFolders"])
            Fixture.setWaiting({}, [])
            footer.act()
            compare(Fixture.app.preferences.watching, false)
            compare(Fixture.settingsOpened, ["filesAndFolders"])
        }

        function test_longBlockedNameIsCutNotTheButton() {
            Fixture.app.preferences.watchedFolders = [Fixture.desktop, "/home/x/An extraordinarily long folder name that cannot fit"]
            Fixture.setWaiting({}, ["/home/x/An extraordinarily long folder name that cannot fit"])
            tryCompare(part("footerButton"), "text", "Fix…")
            const title = part("footerTitle")
            tryCompare(title, "text", "An extraordinarily long folder name that cannot fit blocked")
            tryVerify(() => title.truncated)
            verify(part("footerButton").width >= part("footerButton").implicitWidth)
            verify(title.parent.x + title.parent.width <= part("footerButton").x)
        }
    }
}
