pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Ziru.Models
import Ziru.Testing

TestCase {
    id: root

    name: "ModelsModule"

    readonly property AppModel app: Fixture.app

    function test_modelsAreTheirTypes() {
        verify(root.app !== null)
        verify(root.app.review instanceof ReviewModel)
        verify(root.app.preferences instanceof Preferences)
        verify(root.app.navigation instanceof Navigation)
        verify(root.app.presence instanceof WindowPresence)
        verify(root.app.review.rowModel instanceof ReviewRowModel)
    }

    function test_readsTheFirstScan() {
        verify(root.app.review.hasScanned)
        compare(root.app.review.visibleCount, 1)
        compare(root.app.review.rowModel.rowCount() > 0, true)
        compare(root.app.preferences.autoTidy, false)
        compare(root.app.preferences.watchedFolders.length, 2)
    }

    function test_optionalReadsUndefinedWhenAbsent() {
        compare(root.app.navigation.screen, NavigationEnums.MainScreen.review)
        compare(root.app.preferences.automaticCutoff, undefined)
        compare(root.app.navigation.ruleEditorRequest, undefined)
    }

    SignalSpy {
        id: windowsSpy

        target: root.app.presence
        signalName: "visibleWindowsChanged"
    }

    function test_callsInvokablesAndSeesTheChange() {
        compare(root.app.presence.visibleWindows, [])
        root.app.presence.open("main")
        verify(root.app.presence.setVisible("main", true))
        compare(windowsSpy.count, 1)
        compare(root.app.presence.visibleWindows, ["main"])
        verify(root.app.presence.isVisible("main"))
        root.app.presence.setVisible("main", false)
        compare(root.app.presence.visibleWindows, [])
    }
}
