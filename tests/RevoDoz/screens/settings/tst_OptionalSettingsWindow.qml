pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

TestCase {
    id: root

    name: "OptionalSettingsWindow"
    when: windowShown

    Component {
        id: windowComponent

        OptionalSettingsWindow {}
    }

    Component {
        id: openerComponent

        SuggestionsOpener {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function makeWindow(options) {
        const app = Fixture.launch(options ?? {});
        app.suggestions.resetChoices();
        const window = createTemporaryObject(windowComponent, root, { app: app });
        verify(window !== null);
        window.show();
        tryCompare(window, "visible", true);
        return window;
    }

    function child(parent, name) {
        const found = findChild(parent, name);
        verify(found !== null, "no " + name);
        return found;
    }

    function options(window) {
        const group = child(child(window.contentItem, "backlogChoice"), "backlogOptions");
        const found = [];
        for (let i = 0; i < group.children.length; ++i) {
            if (group.children[i].objectName === "backlogOption")
                found.push(group.children[i]);
        }
        return found;
    }

    function test_titleAndFixedSize() {
        const window = makeWindow();
        compare(window.title, "Keep it this way?");
        compare(window.width, 520);
        compare(window.minimumHeight, window.maximumHeight);
        compare(window.height, window.minimumHeight);
    }

    function test_headlineLikeEveryTwoLineHeadline() {
        // Its second line is the quieter one, as on every onboarding step; read as one header.
        const window = makeWindow();
        const headline = child(window.contentItem, "optionalHeadline");
        verify(headline instanceof OnboardingHeadline);
        compare(headline.first, "Want Ziru to");
        compare(headline.second, "keep it this way?");
        compare(headline.Accessible.role, Accessible.Heading);
    }

    function test_backlogChoiceFollowsTheAutomaticChoice() {
        const window = makeWindow({ files: 3 });
        const suggestions = Fixture.app.suggestions;
        const automatic = child(window.contentItem, "automaticSwitch");
        const choice = child(window.contentItem, "backlogChoice");
        compare(automatic.checked, false);
        compare(choice.visible, false);

        mouseClick(automatic);
        compare(suggestions.tidyAutomatically, true);
        compare(choice.visible, true);
        compare(child(choice, "waitingLine").text, "3 files are waiting now.");
        let radios = options(window);
        compare(radios.map(r => r.text), ["Leave them in Review", "Ziru them when I save"]);
        compare(radios[0].checked, true);

        mouseClick(radios[1]);
        compare(suggestions.backlogAnswer, BacklogAnswers.BacklogAnswer.tidyNow);
        compare(radios[1].checked, true);

        mouseClick(automatic);
        compare(choice.visible, false);
        // Turning it on again starts from "Leave them in Review".
        mouseClick(automatic);
        compare(suggestions.backlogAnswer, BacklogAnswers.BacklogAnswer.onlyNewFiles);
        compare(options(window)[0].checked, true);
    }

    function test_oneWaitingFileReadsInTheSingular() {
        const window = makeWindow({ files: 1 });
        mouseClick(child(window.contentItem, "automaticSwitch"));
        const choice = child(window.contentItem, "backlogChoice");
        compare(child(choice, "waitingLine").text, "1 file is waiting now.");
        compare(options(window).map(r => r.text), ["Leave it in Review", "Ziru it when I save"]);
    }

    function test_noBacklogChoice_data() {
        return [
            { tag: "Automatic already on", options: { autoTidy: true, files: 2 }, automaticShows: true },
            { tag: "nothing due", options: { files: 0 }, automaticShows: false },
        ];
    }

    function test_noBacklogChoice(data) {
        const window = makeWindow(data.options);
        const automatic = child(window.contentItem, "automaticSwitch");
        compare(automatic.checked, data.automaticShows);
        if (!automatic.checked)
            mouseClick(automatic);
        compare(child(window.contentItem, "backlogChoice").visible, false);
    }

    function test_installHint_data() {
        return [
            { tag: "temporary copy", location: "temporary",
              title: "Ziru is running from a temporary copy, such as an AppImage’s, which won’t be there later." },
            { tag: "not installed", location: "elsewhere", title: "Ziru isn’t installed on this computer." },
            { tag: "installed: no note", location: "applications", title: "" },
        ];
    }

    function test_installHint(data) {
        const window = makeWindow({ installLocation: data.location });
        const loginSwitch = child(window.contentItem, "openAtLoginSwitch");
        const note = child(window.contentItem, "installHint");
        // Installed, Open at login starts chosen; elsewhere it starts off.
        compare(loginSwitch.checked, data.location === "applications");
        compare(note.visible, false);
        if (!loginSwitch.checked)
            mouseClick(loginSwitch);
        compare(note.visible, data.title.length > 0);
        if (note.visible)
            compare(child(note, "installHintTitle").text, data.title);
    }

    function test_notNowAppliesNothing() {
        const window = makeWindow({ files: 2, installLocation: "elsewhere" });
        mouseClick(child(window.contentItem, "automaticSwitch"));
        mouseClick(child(window.contentItem, "openAtLoginSwitch"));
        mouseClick(child(window.contentItem, "notNowButton"));
        tryCompare(window, "visible", false);
        compare(Fixture.app.preferences.autoTidy, false);
        compare(Fixture.loginItemChanges(), []);
        compare(Fixture.permissionRequests(), 0);
    }

    function test_saveAppliesTheChoices() {
        const window = makeWindow({ files: 2, installLocation: "elsewhere", permission: "allowed" });
        mouseClick(child(window.contentItem, "automaticSwitch"));
        mouseClick(child(window.contentItem, "openAtLoginSwitch"));
        verify(Fixture.accessiblePress(child(window.contentItem, "saveButton")));
        tryCompare(window, "visible", false);
        compare(Fixture.app.preferences.autoTidy, true);
        // The note stood in for the install-location question.
        compare(Fixture.loginItemChanges(), [true]);
        compare(Fixture.app.preferences.installHintShown, true);
    }

    function test_saveRunsOnceThenCloses() {
        const window = makeWindow({ gatedPermission: true });
        const suggestions = Fixture.app.suggestions;
        const saved = createTemporaryObject(spyComponent, root, { target: suggestions, signalName: "saved" });
        const save = child(window.contentItem, "saveButton");
        const notNow = child(window.contentItem, "notNowButton");

        mouseClick(save);
        // Waiting for the system's notification prompt.
        compare(suggestions.isSaving, true);
        compare(save.enabled, false);
        compare(save.loading, true);
        compare(notNow.enabled, false);
        mouseClick(save);
        mouseClick(notNow);
        window.save();
        window.notNow();
        compare(window.visible, true);

        Fixture.openPermissionGate();
        tryCompare(window, "visible", false);
        compare(saved.count, 1);
        compare(suggestions.isSaving, false);
        // One save asked the system once.
        compare(Fixture.gatedRequests(), 1);
    }

    function test_oneWindowFromTwoCarriers() {
        const app = Fixture.launch();
        const spy = createTemporaryObject(spyComponent, root, { target: app.presence, signalName: "openRequested" });
        // A request pending before the carriers exist waits for the next change.
        app.navigation.requestSuggestions();
        const mainCarrier = createTemporaryObject(openerComponent, root,
                                                  { navigation: app.navigation, presence: app.presence });
        const popupCarrier = createTemporaryObject(openerComponent, root,
                                                   { navigation: app.navigation, presence: app.presence });
        verify(mainCarrier !== null && popupCarrier !== null);
        compare(spy.count, 0);
        app.navigation.takeSuggestionsRequest();
        compare(spy.count, 0);

        app.navigation.requestSuggestions();
        compare(spy.count, 1);
        compare(spy.signalArguments[0][0], "suggestions");
        compare(app.navigation.suggestionsRequested, false);
    }

    // A hidden window's carrier leaves the request pending, and takes it once shown.
    function test_inactiveCarrierTakesRequestWhenActive() {
        const app = Fixture.launch();
        const spy = createTemporaryObject(spyComponent, root, { target: app.presence, signalName: "openRequested" });
        const carrier = createTemporaryObject(openerComponent, root,
                                              { navigation: app.navigation, presence: app.presence, active: false });
        app.navigation.requestSuggestions();
        compare(spy.count, 0);
        verify(app.navigation.suggestionsRequested);

        carrier.active = true;
        compare(spy.count, 1);
        compare(spy.signalArguments[0][0], "suggestions");
        compare(app.navigation.suggestionsRequested, false);
    }
}
