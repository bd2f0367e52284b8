import QtQuick
import QtTest
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// Pictures of the popup in each headline, centre and strip state, light and dark, for a
// person to look at. Runs only when ZIRU_SCREENSHOTS names a folder.
TestCase {
    id: root

    name: "PopupScreenshots"
    when: windowShown
    width: 400
    height: 900

    // Made in the window itself: a TestCase is not visible.
    Component {
        id: viewComponent
        PopupView {
            width: 320
            clock: () => new Date(Fixture.tidyDate().getTime() + 7 * 60 * 1000)
        }
    }

    function cleanup() {
        Theme.dark = false
    }

    function test_states_data() {
        const states = [
            { tag: "setup", setup: { setupDone: false }, act: () => {} },
            { tag: "looking", setup: {}, act: () => {} },
            { tag: "all-tidy", setup: { folders: ["Desktop", "Downloads"] },
              act: () => { Fixture.receive(0); Fixture.tidied(4, "all", "automatic") } },
            { tag: "paused", setup: { watching: false }, act: () => Fixture.receive(0) },
            { tag: "count-ask-first", setup: { folders: ["Desktop", "Downloads"] },
              act: () => { Fixture.receive(1240, 0, 3, 5); Fixture.tidied(3) } },
            { tag: "count-automatic", setup: { autoTidy: true }, act: () => Fixture.receive(2) },
            { tag: "count-paused", setup: { watching: false }, act: () => Fixture.receive(5) },
            { tag: "trash-question", setup: {},
              act: () => { Fixture.receive(0, 0, 4); Fixture.popover.performPrimary() } },
            { tag: "backlog-question", setup: {},
              act: () => { Fixture.receive(6, 6); Fixture.popover.setAutomatic(true) } },
            { tag: "blocked", setup: { folders: ["Desktop", "Downloads"], denied: ["Desktop"] },
              act: () => Fixture.receive(2) },
            { tag: "strip-undone-partly", setup: {},
              act: () => { Fixture.receive(0); Fixture.tidied(3); Fixture.undoAnswers(2, 1) }, undo: true },
            { tag: "strip-kept", setup: {},
              act: () => { Fixture.receive(3, 3); Fixture.popover.setAutomatic(true);
                           Fixture.popover.answerBacklog("onlyNewFiles") } },
            { tag: "strip-failed", setup: {}, act: () => { Fixture.receive(0); Fixture.fail(2) } },
            { tag: "strip-nothing-to-undo", setup: {}, act: () => { Fixture.receive(0); Fixture.tidied(3, "none") } },
            { tag: "strip-some", setup: {}, act: () => { Fixture.receive(0); Fixture.tidied(6, "some") } },
            { tag: "data-notice", setup: {},
              act: () => { Fixture.receive(0); Fixture.tidied(2); Fixture.raiseNotice("rulesUnreadable") } },
        ]
        const all = []
        for (const state of states) {
            all.push(Object.assign({}, state, { tag: state.tag + "-light", dark: false }))
            all.push(Object.assign({}, state, { tag: state.tag + "-dark", dark: true }))
        }
        return all
    }

    function test_states(data) {
        if (Fixture.screenshotFolder.length === 0)
            skip("ZIRU_SCREENSHOTS names no folder")
        Theme.dark = data.dark
        Fixture.reset(data.setup)
        const view = createTemporaryObject(viewComponent, root.parent,
                                           { popover: Fixture.popover, automatic: Fixture.automatic,
                                             health: Fixture.health })
        view.forceActiveFocus()
        view.opened()
        data.act()
        if (data.undo) {
            wait(50)
            Fixture.popover.undoLastTidy()
        }
        wait(300)
        const image = grabImage(view)
        image.save(Fixture.screenshotFolder + "/popup-" + data.tag + ".png")
    }
}
