pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Ziru.Models
import Ziru.Testing

TestCase {
    id: root

    name: "PreferencesFace"

    readonly property Preferences preferences: Fixture.app.preferences

    SignalSpy {
        id: modeSpy

        target: root.preferences
        signalName: "modeChanged"
    }

    SignalSpy {
        id: appearanceSpy

        target: root.preferences
        signalName: "appearanceChanged"
    }

    function cleanup() {
        root.preferences.mode = TidySettings.OrganizeMode.byType
        root.preferences.appearance = TidySettings.AppearanceMode.system
        modeSpy.clear()
        appearanceSpy.clear()
    }

    function test_enumerationsReadByName_data() {
        return [
            { tag: "byType", value: TidySettings.OrganizeMode.byType, number: 0 },
            { tag: "byDate", value: TidySettings.OrganizeMode.byDate, number: 1 },
            { tag: "system", value: TidySettings.AppearanceMode.system, number: 0 },
            { tag: "light", value: TidySettings.AppearanceMode.light, number: 1 },
            { tag: "dark", value: TidySettings.AppearanceMode.dark, number: 2 },
        ]
    }

    function test_enumerationsReadByName(data) {
        compare(data.value, data.number)
    }

    function test_modeWrittenFromQml() {
        compare(root.preferences.mode, TidySettings.OrganizeMode.byType)
        root.preferences.mode = TidySettings.OrganizeMode.byDate
        compare(root.preferences.mode, TidySettings.OrganizeMode.byDate)
        compare(modeSpy.count, 1)
        root.preferences.mode = TidySettings.OrganizeMode.byDate
        compare(modeSpy.count, 1)
    }

    function test_appearanceWrittenFromQml() {
        compare(root.preferences.appearance, TidySettings.AppearanceMode.system)
        root.preferences.appearance = TidySettings.AppearanceMode.dark
        compare(root.preferences.appearance, TidySettings.AppearanceMode.dark)
        compare(appearanceSpy.count, 1)
        root.preferences.appearance = TidySettings.AppearanceMode.dark
        compare(appearanceSpy.count, 1)
    }
}
