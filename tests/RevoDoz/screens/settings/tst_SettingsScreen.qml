pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

TestCase {
    id: root

    name: "SettingsScreen"
    width: 900
    height: 1400
    // A TestCase is hidden by default; the screen must be on screen to take clicks.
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

    function child(parent, name) {
        const found = findChild(parent, name);
        verify(found !== null, "no " + name);
        return found;
    }

    function children(parent, name) {
        const found = [];
        const visit = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i];
                if (c.objectName === name)
                    found.push(c);
                visit(c);
            }
        };
        visit(parent);
        return found;
    }

    // The menu's entries of that name, in menu order.
    function menuItems(popUp, name) {
        const items = [];
        for (let i = 0; i < popUp.menu.count; ++i) {
            const item = popUp.menu.itemAt(i);
            if (item && item.objectName === name)
                items.push(item);
        }
        return items;
    }

    // MARK: - Loading and refreshing

    // Tab reaches every control of the form in turn; the form scrolls to each, so the
    // focused control is never out of sight.
    function test_tabKeepsTheFocusedControlInSight() {
        const screen = makeScreen();
        screen.height = 420;
        const form = child(screen, "settingsForm");
        const flick = form.parent.parent;
        tryVerify(() => form.enabled);
        waitForRendering(screen);
        screen.forceActiveFocus();
        let seen = 0;
        let lowest = 0;
        for (let i = 0; i < 40; ++i) {
            keyClick(Qt.Key_Tab);
            wait(20);
            const item = screen.Window.activeFocusItem;
            if (!item || !form.contains(form.mapFromItem(item, 1, 1)))
                continue;
            const top = item.mapToItem(flick.contentItem, 0, 0).y;
            verify(top >= flick.contentY - 0.5 && top + item.height <= flick.contentY + flick.height + 0.5,
                   "focused " + item + " at " + top + ", view from " + flick.contentY);
            seen += 1;
            lowest = Math.max(lowest, top);
        }
        verify(seen > 10);
        verify(lowest > flick.height, "Tab reached only the first screenful");
    }

    function test_disabledUntilThePreferencesLoad() {
        const screen = makeScreen({ started: false });
        const form = child(screen, "settingsForm");
        compare(form.enabled, false);
        const mode = child(screen, "modeControl");
        compare(mode.enabled, false);
        compare(child(screen, "notifySwitch").enabled, false);

        Fixture.start();
        tryCompare(form, "enabled", true);
        compare(mode.enabled, true);
        compare(child(screen, "notifySwitch").enabled, true);
    }

    function test_refreshesWhenShownNotWhileHidden() {
        const screen = makeScreen({ permission: "allowed" });
        tryCompare(Fixture.app.settings, "isRefreshing", false);
        const readsAfterShowing = Fixture.permissionStatusReads();
        verify(readsAfterShowing >= 1);

        // The user denies notifications in the desktop's settings while Settings is hidden.
        screen.visible = false;
        Fixture.setPermission("denied");
        wait(0);
        compare(Fixture.permissionStatusReads(), readsAfterShowing);
        compare(Fixture.app.settings.notificationsDenied, false);

        screen.visible = true;
        tryCompare(Fixture.app.settings, "notificationsDenied", true);
        compare(Fixture.permissionStatusReads(), readsAfterShowing + 1);
    }

    // MARK: - Tidying

    function test_notifyRow_data() {
        const deniedHelp = "Notifications are off for Ziru in your desktop’s settings.";
        return [
            { tag: "not determined, off", permission: "notDetermined", stored: false, tool: true,
              shows: false, enabled: true, help: "", turnOn: false },
            { tag: "not determined, on", permission: "notDetermined", stored: true, tool: true,
              shows: true, enabled: true, help: "", turnOn: false },
            { tag: "allowed, off", permission: "allowed", stored: false, tool: true,
              shows: false, enabled: true, help: "", turnOn: false },
            { tag: "allowed, on", permission: "allowed", stored: true, tool: true,
              shows: true, enabled: true, help: "", turnOn: false },
            { tag: "denied, stored on: off and disabled", permission: "denied", stored: true, tool: true,
              shows: false, enabled: false, help: deniedHelp, turnOn: true },
            { tag: "denied, stored off", permission: "denied", stored: false, tool: true,
              shows: false, enabled: false, help: deniedHelp, turnOn: true },
            { tag: "denied without a settings tool: no Turn On", permission: "denied", stored: true, tool: false,
              shows: false, enabled: false, help: deniedHelp, turnOn: false },
        ];
    }

    function test_notifyRow(data) {
        const screen = makeScreen({ permission: data.permission, notificationsTool: data.tool });
        Fixture.app.preferences.notifyAfterAutoTidy = data.stored;
        tryCompare(Fixture.app.settings, "isRefreshing", false);

        const row = child(screen, "notifyRow");
        const toggle = child(screen, "notifySwitch");
        compare(toggle.checked, data.shows);
        compare(toggle.enabled, data.enabled);
        compare(child(row, "rowHelp").visible, data.help.length > 0);
        compare(child(row, "rowHelp").text, data.help);
        compare(child(screen, "turnOnRow").visible, data.turnOn);
        if (data.turnOn) {
            mouseClick(child(screen, "turnOnButton"));
            compare(Fixture.openedSettings(), ["notifications"]);
        }
    }

    function test_notifySwitchAsksForPermission_data() {
        return [
            { tag: "allowed at the prompt: on", answer: "allowed", stored: true, enabled: true },
            { tag: "refused at the prompt: off and disabled", answer: "denied", stored: false, enabled: false },
        ];
    }

    function test_notifySwitchAsksForPermission(data) {
        const screen = makeScreen({ gatedPermission: true });
        Fixture.app.preferences.notifyAfterAutoTidy = false;
        const toggle = child(screen, "notifySwitch");
        compare(toggle.checked, false);

        mouseClick(toggle);
        verify(Fixture.app.settings.isSwitchingNotify);
        // The stored value shows until the system has answered.
        compare(toggle.checked, false);
        Fixture.setGatedAnswer(data.answer);
        Fixture.openPermissionGate();
        tryCompare(Fixture.app.settings, "isSwitchingNotify", false);
        compare(Fixture.storedNotify(), data.stored);
        compare(toggle.checked, data.stored);
        compare(toggle.enabled, data.enabled);
    }

    function test_accessiblePressFlipsTheSwitch() {
        const screen = makeScreen({ permission: "allowed" });
        tryCompare(Fixture.app.settings, "isRefreshing", false);
        const toggle = child(screen, "notifySwitch");
        compare(Fixture.accessibleName(toggle), "Notify after an automatic tidy");
        verify(Fixture.accessiblePress(toggle));
        tryCompare(Fixture.app.settings, "isSwitchingNotify", false);
        compare(Fixture.storedNotify(), false);
        compare(toggle.checked, false);
    }

    function test_waitRowFollowsAutomatic() {
        const screen = makeScreen({ autoTidy: false });
        const waitRow = child(screen, "waitRow");
        compare(waitRow.visible, false);

        Fixture.app.preferences.autoTidy = true;
        compare(waitRow.visible, true);
        Fixture.app.preferences.autoTidyWaitMinutes = 2;
        const stepper = child(screen, "waitStepper");
        stepper.stepBy(-1);
        compare(Fixture.app.preferences.autoTidyWaitMinutes, 1);
        compare(child(screen, "waitText").text, "1 minute");
        compare(stepper.spokenValue, "1 minute");
        // Not below 1.
        stepper.stepBy(-1);
        compare(Fixture.app.preferences.autoTidyWaitMinutes, 1);

        Fixture.app.preferences.autoTidyWaitMinutes = 60;
        stepper.stepBy(1);
        compare(Fixture.app.preferences.autoTidyWaitMinutes, 60);
        compare(child(screen, "waitText").text, "60 minutes");
    }

    // MARK: - Sorting

    function test_monthFoldersPauseTheRuleSettings() {
        const screen = makeScreen();
        const groupSwitch = child(screen, "groupByMonthSwitch");
        const unmatched = child(screen, "unmatchedMenu");
        const organize = child(screen, "organizeMenu");
        compare(organize.value, "Your rules");
        compare(groupSwitch.enabled, true);
        compare(unmatched.enabled, true);
        verify(groupSwitch.hint.startsWith("Example: Screenshots › "));
        verify(/› \d{4}-\d{2}$/.test(groupSwitch.hint), groupSwitch.hint);

        Fixture.app.preferences.groupByMonth = true;
        Fixture.app.preferences.mode = TidySettings.OrganizeMode.byDate;
        compare(organize.value, "Month folders");
        compare(groupSwitch.enabled, false);
        compare(unmatched.enabled, false);
        compare(groupSwitch.hint, "Not used with month folders.");

        Fixture.app.preferences.mode = TidySettings.OrganizeMode.byType;
        compare(groupSwitch.enabled, true);
        compare(groupSwitch.checked, true);
    }

    function test_organizeMenuStoresTheChoice() {
        const screen = makeScreen();
        const organize = child(screen, "organizeMenu");
        mouseClick(organize);
        const options = menuItems(organize, "organizeOption");
        compare(options.length, 2);
        compare(options[0].text, "Your rules");
        compare(options[1].text, "Month folders");
        compare(options[0].checked, true);
        options[1].triggered();
        compare(Fixture.app.preferences.mode, TidySettings.OrganizeMode.byDate);
        organize.menu.close();
    }

    function test_unmatchedFolderOptions() {
        const screen = makeScreen();
        const unmatched = child(screen, "unmatchedMenu");
        compare(unmatched.value, "Desktop, Downloads › Other");
        mouseClick(unmatched);
        let options = menuItems(unmatched, "unmatchedOption");
        compare(options.map(o => o.text),
                ["Desktop, Downloads › Other", "Desktop, Downloads › Unsorted", "Leave them alone"]);
        options[2].triggered();
        compare(Fixture.app.preferences.unmatchedFolder, "");
        compare(unmatched.value, "Leave them alone");
        unmatched.menu.close();
    }

    function test_chooseAName_data() {
        return [
            { tag: "a new name is stored and offered third", typed: "  Invoices ", stored: "Invoices",
              options: 4 },
            { tag: "an empty name leaves files alone", typed: "   ", stored: "", options: 3 },
            { tag: "a slash changes nothing", typed: "a/b", stored: "Other", options: 3 },
            { tag: "a colon changes nothing", typed: "a:b", stored: "Other", options: 3 },
            { tag: "a leading tilde changes nothing", typed: "~x", stored: "Other", options: 3 },
            { tag: "dot-dot changes nothing", typed: "..", stored: "Other", options: 3 },
            { tag: "256 bytes change nothing", typed: "é".repeat(128), stored: "Other", options: 3 },
        ];
    }

    function test_chooseAName(data) {
        const screen = makeScreen();
        const unmatched = child(screen, "unmatchedMenu");
        mouseClick(unmatched);
        menuItems(unmatched, "chooseNameItem")[0].triggered();
        unmatched.menu.close();
        const dialog = child(screen, "namingDialog");
        tryCompare(dialog, "opened", true);
        const field = child(dialog.contentItem, "nameField");
        compare(field.text, "Other");
        field.selectAll();
        keyClick(Qt.Key_Delete);
        field.insert(0, data.typed);
        mouseClick(child(dialog.contentItem, "saveNameButton"));
        tryCompare(dialog, "visible", false);
        compare(Fixture.app.preferences.unmatchedFolder, data.stored);

        mouseClick(unmatched);
        const options = menuItems(unmatched, "unmatchedOption");
        compare(options.length, data.options);
        if (data.options === 4)
            compare(options[2].text, "Desktop, Downloads › " + data.stored);
        unmatched.menu.close();
    }

    function test_cancellingTheNameChangesNothing() {
        const screen = makeScreen();
        const unmatched = child(screen, "unmatchedMenu");
        mouseClick(unmatched);
        menuItems(unmatched, "chooseNameItem")[0].triggered();
        unmatched.menu.close();
        const dialog = child(screen, "namingDialog");
        tryCompare(dialog, "opened", true);
        child(dialog.contentItem, "nameField").insert(0, "Elsewhere");
        mouseClick(child(dialog.contentItem, "cancelNameButton"));
        tryCompare(dialog, "visible", false);
        compare(Fixture.app.preferences.unmatchedFolder, "Other");
    }

    // MARK: - Watched folders

    function test_folderRowsAndStopping() {
        const screen = makeScreen({ files: 2 });
        const rows = children(screen, "folderRow");
        compare(rows.length, 2);
        compare(child(rows[0], "folderName").text, "Desktop");
        compare(child(rows[1], "folderName").text, "Downloads");
        compare(child(rows[1], "stateLine").text, "2 loose files");
        const stop = child(rows[0], "stopButton");
        compare(stop.title, "Stop watching Desktop");
        compare(Fixture.accessibleName(stop), "Stop watching Desktop");

        mouseClick(stop);
        compare(Fixture.app.preferences.watchedFolders.length, 1);
        tryCompare(screen, "visible", true);
        compare(children(screen, "folderRow").filter(r => r.visible).length, 1);
    }

    // A focused button whose row goes takes the focus nowhere: the next folder's button
    // takes it, and after the last folder "Add Folder…"; Tab goes on from there.
    function test_stoppingByKeysKeepsTheFocusInTheSection() {
        const screen = makeScreen({ files: 2 });
        const first = child(children(screen, "folderRow")[0], "stopButton");
        first.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Space);
        compare(Fixture.app.preferences.watchedFolders.length, 1);
        const next = () => children(screen, "folderRow").filter(r => r.visible)[0];
        tryVerify(() => child(next(), "stopButton").activeFocus, 1000);
        compare(child(next(), "folderName").text, "Downloads");
        keyClick(Qt.Key_Space);
        compare(Fixture.app.preferences.watchedFolders.length, 0);
        tryVerify(() => child(screen, "addFolderButton").activeFocus, 1000);

        const section = child(screen, "watchedFoldersSection");
        section.addChosenFolder(Fixture.dataFolderUrl());
        const dismiss = child(child(screen, "refusedFolderRow"), "dismissRefusedButton");
        dismiss.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Space);
        verify(!child(screen, "refusedFolderRow").visible);
        tryVerify(() => child(screen, "addFolderButton").activeFocus, 1000);
    }

    function test_addingAFolder_data() {
        return [
            { tag: "the data folder is refused", which: "data",
              reason: "This folder holds your rules and history.", name: "app.larkspan.ziru" },
            { tag: "a folder in the Trash is refused", which: "trash",
              reason: "This folder is in the Trash.", name: "old" },
            { tag: "another folder is watched", which: "new", reason: "", name: "Projects" },
        ];
    }

    function test_addingAFolder(data) {
        const screen = makeScreen();
        const section = child(screen, "watchedFoldersSection");
        const url = data.which === "data" ? Fixture.dataFolderUrl()
                  : data.which === "trash" ? Fixture.trashFolderUrl()
                  : Fixture.newFolderUrl(data.name);
        // As the folder chooser hands it over.
        section.addChosenFolder(url);

        const refusedRow = child(screen, "refusedFolderRow");
        if (data.reason.length === 0) {
            compare(refusedRow.visible, false);
            compare(Fixture.app.preferences.watchedFolders.length, 3);
            const rows = children(screen, "folderRow");
            tryVerify(() => rows.length === 3 || children(screen, "folderRow").length === 3);
            return;
        }
        // The choice is not swallowed: the row names the folder and says why.
        compare(Fixture.app.preferences.watchedFolders.length, 2);
        compare(refusedRow.visible, true);
        compare(child(refusedRow, "folderName").text, data.name);
        compare(child(refusedRow, "stateLine").text, data.reason);
        mouseClick(child(refusedRow, "dismissRefusedButton"));
        compare(refusedRow.visible, false);
    }

    function test_addFolderButtonShowsAPlus() {
        const button = child(makeScreen(), "addFolderButton");
        compare(button.text, "Add Folder…");
        compare(button.symbol, "plus");
        const glyph = child(button, "linkSymbol");
        verify(glyph.visible);
        // The words follow the symbol.
        verify(button.contentItem.leftPadding >= glyph.width);
    }

    // The chooser opens in the home folder, not wherever the process was started.
    function test_theChooserStartsAtHome() {
        const dialog = child(makeScreen(), "folderDialog");
        compare(String(dialog.currentFolder), String(Fixture.userHomeUrl()));
    }

    function test_missingFolderRow() {
        const screen = makeScreen();
        Fixture.app.preferences.watchedFolders = [Fixture.home() + "/Gone"];
        const goneRow = () => children(screen, "folderRow").find(r => r.visible && child(r, "folderName").text === "Gone");
        tryVerify(() => goneRow() !== undefined && child(goneRow(), "stateLine").text === "Folder not found", 10000);
        compare(child(goneRow(), "blockedLine").visible, false);
        verify(child(goneRow(), "stopButton").visible);
    }

    // MARK: - General

    function test_openAtLoginAsksOnceOutsideAnInstall() {
        const screen = makeScreen({ installLocation: "elsewhere" });
        const toggle = child(screen, "loginItemSwitch");
        const dialog = child(screen, "installLocationDialog");

        mouseClick(toggle);
        tryCompare(dialog, "opened", true);
        compare(child(dialog.contentItem, "alertTitle").text, "Ziru isn’t installed on this computer.");
        compare(toggle.checked, false);
        compare(Fixture.loginItemChanges(), []);

        // Return chooses "Not Now".
        keyClick(Qt.Key_Return);
        tryCompare(dialog, "visible", false);
        compare(Fixture.app.settings.isAskingAboutInstallLocation, false);
        compare(Fixture.loginItemChanges(), []);
        compare(toggle.checked, false);

        // Asked once: the next switch-on registers at once.
        mouseClick(toggle);
        compare(dialog.visible, false);
        compare(Fixture.loginItemChanges(), [true]);
        compare(toggle.checked, true);
    }

    function test_turnOnAnywayRegisters() {
        const screen = makeScreen({ installLocation: "temporary" });
        const dialog = child(screen, "installLocationDialog");
        mouseClick(child(screen, "loginItemSwitch"));
        tryCompare(dialog, "opened", true);
        compare(child(dialog.contentItem, "alertTitle").text,
                "Ziru is running from a temporary copy, such as an AppImage’s, which won’t be there later.");
        mouseClick(child(dialog.contentItem, "acceptButton"));
        tryCompare(dialog, "visible", false);
        compare(Fixture.loginItemChanges(), [true]);
        compare(child(screen, "loginItemSwitch").checked, true);
    }

    function test_installedNeverAsks() {
        const screen = makeScreen({ installLocation: "applications" });
        mouseClick(child(screen, "loginItemSwitch"));
        compare(child(screen, "installLocationDialog").visible, false);
        compare(Fixture.loginItemChanges(), [true]);
    }

    function test_loginItemHelp_data() {
        return [
            { tag: "failure", options: { loginFailure: "no autostart folder" },
              help: "Couldn’t change this. Try again, or add Ziru to your desktop’s startup programs.", link: false,
              on: false },
            { tag: "waiting for approval", options: { loginNeedsApproval: true },
              help: "Waiting for your approval in your desktop’s settings.", link: true, on: true },
            { tag: "failure wins over approval", options: { loginStatus: "requiresApproval", loginFailure: "busy" },
              help: "Couldn’t change this. Try again, or add Ziru to your desktop’s startup programs.", link: true,
              on: true },
        ];
    }

    function test_loginItemHelp(data) {
        const screen = makeScreen(data.options);
        const toggle = child(screen, "loginItemSwitch");
        if (!toggle.checked)
            mouseClick(toggle);
        else
            Fixture.app.settings.applyOpenAtLogin(true);
        const row = child(screen, "loginItemRow");
        compare(child(row, "rowHelp").text, data.help);
        compare(child(screen, "loginItemsLinkRow").visible, data.link);
        compare(toggle.checked, data.on);
    }

    function test_restoreDefaultRulesAsksFirst() {
        const screen = makeScreen();
        const defaults = Fixture.ruleNames();
        Fixture.keepOneRule();
        compare(Fixture.ruleNames(), ["My own rule"]);
        const dialog = child(screen, "restoreDialog");

        mouseClick(child(screen, "restoreRulesButton"));
        tryCompare(dialog, "opened", true);
        compare(child(dialog.contentItem, "alertTitle").text, "Restore the default rules?");
        mouseClick(child(dialog.contentItem, "rejectButton"));
        tryCompare(dialog, "visible", false);
        compare(Fixture.ruleNames(), ["My own rule"]);

        // Escape cancels too.
        mouseClick(child(screen, "restoreRulesButton"));
        tryCompare(dialog, "opened", true);
        keyClick(Qt.Key_Escape);
        tryCompare(dialog, "visible", false);
        compare(Fixture.ruleNames(), ["My own rule"]);

        mouseClick(child(screen, "restoreRulesButton"));
        tryCompare(dialog, "opened", true);
        mouseClick(child(dialog.contentItem, "acceptButton"));
        tryCompare(dialog, "visible", false);
        compare(Fixture.ruleNames(), defaults);
    }

    function test_restoreDefaultRulesWithoutRulesAsksNothing() {
        const screen = makeScreen();
        const defaults = Fixture.ruleNames();
        Fixture.clearRules();
        compare(Fixture.ruleNames(), []);

        mouseClick(child(screen, "restoreRulesButton"));

        compare(Fixture.ruleNames(), defaults);
        wait(50);
        verify(!child(screen, "restoreDialog").visible);
    }

    function test_appearancePicker() {
        const screen = makeScreen();
        const picker = child(screen, "appearancePicker");
        const tiles = children(picker, "appearanceTile");
        compare(tiles.length, 3);
        compare(tiles.map(t => Fixture.accessibleName(t)), ["System", "Light", "Dark"]);
        compare(tiles.map(t => child(t, "selectionRing").opacity > 0), [true, false, false]);

        mouseClick(tiles[2]);
        compare(Fixture.app.preferences.appearance, TidySettings.AppearanceMode.dark);
        keyClick(Qt.Key_Left);
        compare(Fixture.app.preferences.appearance, TidySettings.AppearanceMode.light);
        keyClick(Qt.Key_Left);
        keyClick(Qt.Key_Left);
        compare(Fixture.app.preferences.appearance, TidySettings.AppearanceMode.system);
        keyClick(Qt.Key_Right);
        keyClick(Qt.Key_Right);
        keyClick(Qt.Key_Right);
        compare(Fixture.app.preferences.appearance, TidySettings.AppearanceMode.dark);

        verify(Fixture.accessiblePress(tiles[1]));
        compare(Fixture.app.preferences.appearance, TidySettings.AppearanceMode.light);
        tryCompare(child(tiles[1], "selectionRing"), "opacity", 1);
    }

    function test_updatesRows_data() {
        return [
            { tag: "without a feed: the system's updates, no switch", host: "", offered: false,
              help: "New versions come with your system’s software updates, so Ziru doesn’t check for them itself." },
            { tag: "with a feed: the switch names its server", host: "updates.example.org", offered: true,
              help: "A check asks updates.example.org for the newest version. Nothing about your files is sent." },
        ];
    }

    function test_updatesRows(data) {
        const screen = makeScreen({ updateHost: data.host });
        const check = child(screen, "checkForUpdatesButton");
        compare(check.enabled, Fixture.app.updates.canCheck);
        compare(child(screen, "updatesSwitchRow").visible, data.offered);
        compare(child(screen, "systemUpdatesRow").visible, !data.offered);
        const shown = child(screen, data.offered ? "updatesSwitchRow" : "systemUpdatesRow");
        compare(child(shown, "rowHelp").text, data.help);
        if (data.offered) {
            const toggle = child(screen, "updatesSwitch");
            compare(toggle.checked, Fixture.app.updates.automaticallyChecks);
            compare(toggle.hint, data.help);
        }
        // Either way the button asks the updater, which answers in its window.
        mouseClick(check);
        compare(Fixture.updateChecks(), 1);
    }

    function test_showWelcomeAgainOpensOnboarding() {
        const screen = makeScreen();
        const spy = createTemporaryObject(spyComponent, root, { target: Fixture.app.presence });
        mouseClick(child(screen, "showWelcomeButton"));
        compare(spy.count, 1);
        compare(spy.signalArguments[0][0], "onboarding");
    }

    Component {
        id: spyComponent

        SignalSpy {
            signalName: "openRequested"
        }
    }
}
