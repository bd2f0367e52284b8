import QtQuick
import QtTest
import Ziru.Design
import Ziru.Screens
import Ziru.Testing

// Pictures of the main window in light and dark: each screen, the notice bar and the
// footer's states. Only when ZIRU_SCREENSHOTS names a folder (scripts/screenshots.sh).
TestCase {
    id: testCase
    name: "Screenshots"
    when: windowShown

    Component {
        id: windowComponent
        MainWindow {
            app: Fixture.app
        }
    }

    function picture(window, name) {
        let saved = false
        window.contentItem.grabToImage(result => {
            result.saveToFile(Fixture.screenshotFolder + "/" + name + ".png")
            saved = true
        })
        tryVerify(() => saved, 5000, name)
    }

    function test_pictures_data() {
        return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
    }

    function test_pictures(data) {
        if (Fixture.screenshotFolder.length === 0)
            skip("ZIRU_SCREENSHOTS names no folder")
        Fixture.reset()
        Theme.dark = data.dark
        Motion.reduce = true
        const window = createTemporaryObject(windowComponent, testCase)
        window.show()
        window.requestActivate()
        tryVerify(() => window.active)
        const counts = {}
        counts[Fixture.desktop] = 3
        counts[Fixture.downloads] = 1234
        Fixture.setWaiting(counts, [])
        Fixture.setRuleCount(11)
        for (const screen of ["review", "rules", "history", "settings"]) {
            Fixture.app.sidebar.showScreen(screen)
            wait(50)
            picture(window, "shell-" + data.tag + "-" + screen)
        }
        Fixture.app.sidebar.showFolder(Fixture.downloads)
        Fixture.addNotice("launch")
        Fixture.addNotice("historyNotSaved")
        wait(50)
        picture(window, "shell-" + data.tag + "-notices")
        Fixture.reset()

        Fixture.app.preferences.watching = false
        wait(300)
        picture(window, "shell-" + data.tag + "-footer-paused")
        Fixture.setWaiting({}, [Fixture.downloads])
        wait(300)
        picture(window, "shell-" + data.tag + "-footer-blocked")
        Fixture.setWaiting({}, [Fixture.downloads, Fixture.desktop])
        wait(300)
        picture(window, "shell-" + data.tag + "-footer-noaccess")
        Fixture.app.preferences.watchedFolders = []
        Fixture.app.preferences.watching = true
        Fixture.setWaiting({}, [])
        wait(300)
        picture(window, "shell-" + data.tag + "-footer-nofolders")
        findChild(window.contentItem, "primaryMenuButton").clicked()
        wait(300)
        picture(window, "shell-" + data.tag + "-menu")
        window.primaryMenu.close()

        // The About window.
        window.showAbout()
        tryVerify(() => window.aboutWindow.visible)
        wait(100)
        let saved = false
        window.aboutWindow.contentItem.grabToImage(result => {
            result.saveToFile(Fixture.screenshotFolder + "/shell-" + data.tag + "-about.png")
            saved = true
        })
        tryVerify(() => saved, 5000, "about")
        window.aboutWindow.close()
        Theme.dark = false
        Motion.reduce = false
    }
}
