pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

TestCase {
    id: root

    name: "SettingsBacklog"
    width: 900
    height: 1400
    visible: true
    when: windowShown

    Component {
        id: screenComponent

        SettingsScreen {
            width: root.width
            height: root.height
        }
    }

    function makeScreen(options) {
        const app = Fixture.launch(options ?? {});
        const screen = createTemporaryObject(screenComponent, root, {
            settings: app.settings,
            preferences: app.preferences,
            automatic: app.automatic,
            rules: app.rules,
            presence: app.presence,
            updates: app.updates
        });
        verify(screen !== null);
        return screen;
    }

    function test_automaticWithNothingDueSwitchesAtOnce() {
        const screen = makeScreen({ files: 0 });
        const mode = findChild(screen, "modeControl");
        mode.activated(true);
        compare(Fixture.app.preferences.autoTidy, true);
        compare(findChild(screen, "waitRow").visible, true);
        compare(findChild(screen, "backlogAlert").opened, false);
        mode.activated(false);
        compare(Fixture.app.preferences.autoTidy, false);
        compare(findChild(screen, "waitRow").visible, false);
    }

    function test_filesDueAskFirst() {
        const screen = makeScreen({ files: 3 });
        const mode = findChild(screen, "modeControl");
        const alert = findChild(screen, "backlogAlert");
        mode.activated(true);
        tryCompare(alert, "opened", true);
        // The stored setting shows until the question is answered.
        compare(mode.selection, false);
        compare(Fixture.app.preferences.autoTidy, false);

        keyClick(Qt.Key_Escape);
        tryCompare(alert, "visible", false);
        compare(Fixture.app.preferences.autoTidy, false);
        compare(Fixture.app.automatic.question, undefined);
    }

    function test_aQuestionFromThePopupIsNotShownHere() {
        const screen = makeScreen({ files: 3 });
        Fixture.app.automatic.request(true, "popover");
        wait(50);
        compare(findChild(screen, "backlogAlert").opened, false);
    }

    function test_leavingSettingsDropsItsQuestion() {
        const screen = makeScreen({ files: 3 });
        findChild(screen, "modeControl").activated(true);
        tryCompare(findChild(screen, "backlogAlert"), "opened", true);
        screen.visible = false;
        compare(Fixture.app.automatic.question, undefined);
        compare(Fixture.app.preferences.autoTidy, false);
    }
}
