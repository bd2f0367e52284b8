import QtQuick
import QtTest
import Ziru.Screens
import Ziru.Testing

// The popup's quiet notice line against the main window's notice bar on the same data
// health: every kind of notice the bar shows, the popup shows too, the first one only.
TestCase {
    id: root

    name: "PopupDataNotice"
    when: windowShown
    width: 800
    height: 900

    Component {
        id: viewComponent
        PopupView {
            width: 320
        }
    }
    Component {
        id: barComponent
        DataNoticeBar {
            width: 460
        }
    }

    function makeBoth() {
        const view = createTemporaryObject(viewComponent, root.parent,
                                           { popover: Fixture.popover, automatic: Fixture.automatic,
                                             health: Fixture.health })
        const bar = createTemporaryObject(barComponent, root.parent, { x: 330, health: Fixture.health })
        verify(view !== null && bar !== null)
        return { view: view, bar: bar }
    }

    // The message of the bar's banner for `id`, or "" when the bar shows none.
    function bannerMessage(bar, id) {
        const banner = findChild(bar, "notice_" + id)
        return banner !== null && banner.visible ? banner.message : ""
    }

    function popupLine(view) {
        const line = findChild(view, "dataNotice")
        return line.visible ? line.Accessible.description : ""
    }

    function test_eachKind_data() {
        return [
            { tag: "migration not finished", what: "migrationIncomplete", id: "launch" },
            { tag: "earlier data left untouched", what: "legacyLeftUntouched", id: "launch" },
            { tag: "rules unreadable at launch", what: "rulesUnreadable", id: "launch" },
            { tag: "history from a newer version", what: "historyNewer", id: "launch" },
            { tag: "rules read-only", what: "rulesReadOnly", id: "rulesNotSaved" },
            { tag: "rules save failed", what: "rulesFailed", id: "rulesNotSaved" },
            { tag: "history not saved", what: "historyNotSaved", id: "historyNotSaved" },
        ]
    }

    function test_eachKind(data) {
        Fixture.reset()
        const both = makeBoth()
        compare(popupLine(both.view), "", "no notice, no line")
        verify(Fixture.raiseNotice(data.what))
        const message = bannerMessage(both.bar, data.id)
        verify(message.length > 0, "the main window shows the notice")
        compare(popupLine(both.view), message)
        const text = findChild(findChild(both.view, "dataNotice"), "dataNoticeText")
        compare(text.text, message)
        compare(findChild(both.view, "dataNotice").Accessible.name, "Notice")
    }

    function test_firstOnlyAndTheNextOnceDismissed() {
        Fixture.reset()
        const both = makeBoth()
        verify(Fixture.raiseNotice("migrationIncomplete"))
        verify(Fixture.raiseNotice("historyNotSaved"))
        compare(popupLine(both.view), bannerMessage(both.bar, "launch"))
        Fixture.health.dismiss("launch")
        compare(popupLine(both.view), bannerMessage(both.bar, "historyNotSaved"))
        verify(popupLine(both.view).length > 0)
        Fixture.health.dismiss("historyNotSaved")
        compare(popupLine(both.view), "")
        compare(findChild(both.view, "dataNotice").visible, false)
    }
}
