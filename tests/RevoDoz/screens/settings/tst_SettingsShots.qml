pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// Renders Settings, its alerts and the "Keep it this way?" window in light and dark
// into PNGs for a person to look at. Runs only when ZIRU_SCREENSHOTS names a folder.
TestCase {
    id: root

    name: "SettingsShots"
    width: 820
    height: 1700
    visible: true
    when: windowShown

    // The main window's background, behind the screen.
    Rectangle {
        anchors.fill: parent
        color: Theme.canvas
    }

    Component {
        id: screenComponent

        SettingsScreen {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: windowComponent

        OptionalSettingsWindow {}
    }

    function init() {
        if (Fixture.shotsFolder().length === 0)
            skip("ZIRU_SCREENSHOTS is not set");
    }

    function cleanup() {
        Theme.dark = false;
    }

    function shoot(item, name) {
        waitForRendering(item);
        wait(250);
        grabImage(item).save(Fixture.shotsFolder() + "/" + name + (Theme.dark ? "-dark" : "-light") + ".png");
    }

    function makeScreen(options) {
        const app = Fixture.launch(options);
        return createTemporaryObject(screenComponent, root, {
            settings: app.settings,
            preferences: app.preferences,
            automatic: app.automatic,
            rules: app.rules,
            presence: app.presence,
            updates: app.updates
        });
    }

    function test_settings_data() {
        return [
            { tag: "settings-askfirst-light", dark: false, automatic: false },
            { tag: "settings-askfirst-dark", dark: true, automatic: false },
            { tag: "settings-automatic-light", dark: false, automatic: true },
            { tag: "settings-automatic-dark", dark: true, automatic: true },
        ];
    }

    function test_settings(data) {
        Theme.dark = data.dark;
        const screen = makeScreen({ autoTidy: data.automatic, files: 3, permission: data.automatic ? "denied" : "allowed",
                                    loginNeedsApproval: data.automatic,
                                    // One picture with the build's update feed, one without.
                                    updateHost: data.automatic ? "updates.example.org" : "" });
        if (data.automatic) {
            Fixture.app.settings.applyOpenAtLogin(true);
            Fixture.app.settings.addFolder(Fixture.dataFolderUrl());
        }
        tryCompare(Fixture.app.settings, "isRefreshing", false);
        shoot(screen, data.automatic ? "settings-automatic" : "settings-askfirst");
    }

    function test_alerts_data() {
        return [
            { tag: "light", dark: false },
            { tag: "dark", dark: true },
        ];
    }

    function test_alerts(data) {
        Theme.dark = data.dark;
        const screen = makeScreen({ installLocation: "temporary" });
        mouseClick(findChild(screen, "loginItemSwitch"));
        tryCompare(findChild(screen, "installLocationDialog"), "opened", true);
        shoot(root.Window.window.contentItem, "settings-alert-install");
        findChild(screen, "installLocationDialog").close();

        mouseClick(findChild(screen, "restoreRulesButton"));
        tryCompare(findChild(screen, "restoreDialog"), "opened", true);
        shoot(root.Window.window.contentItem, "settings-alert-restore");
        findChild(screen, "restoreDialog").close();

        const menu = findChild(screen, "unmatchedMenu");
        mouseClick(menu);
        shoot(root.Window.window.contentItem, "settings-menu-unmatched");
        menu.menu.itemAt(menu.menu.count - 1).triggered();
        menu.menu.close();
        tryCompare(findChild(screen, "namingDialog"), "opened", true);
        shoot(root.Window.window.contentItem, "settings-alert-name");
        findChild(screen, "namingDialog").close();

    }

    function test_backlogAlert_data() {
        return [
            { tag: "light", dark: false },
            { tag: "dark", dark: true },
        ];
    }

    function test_backlogAlert(data) {
        Theme.dark = data.dark;
        const screen = makeScreen({ files: 3 });
        findChild(screen, "modeControl").activated(true);
        tryCompare(findChild(screen, "backlogAlert"), "opened", true);
        shoot(root.Window.window.contentItem, "settings-alert-backlog");
    }

    function test_optionalWindow_data() {
        return [
            { tag: "light", dark: false },
            { tag: "dark", dark: true },
        ];
    }

    function test_optionalWindow(data) {
        Theme.dark = data.dark;
        const app = Fixture.launch({ files: 3, installLocation: "temporary" });
        app.suggestions.resetChoices();
        const window = createTemporaryObject(windowComponent, root, { app: app });
        window.show();
        shoot(window.contentItem, "optional-plain");
        app.suggestions.tidyAutomatically = true;
        app.suggestions.openAtLogin = true;
        shoot(window.contentItem, "optional-choices");
        window.close();
    }
}
