pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// Pictures of the screen in each state, light and dark, for a person to look at.
// Runs only when ZIRU_SCREENSHOTS names a folder.
TestCase {
    id: root

    name: "RulesScreenshots"
    width: 900
    height: 760
    visible: true
    when: windowShown

    Rectangle {
        id: canvas
        anchors.fill: parent
        color: Theme.canvas
    }

    Component {
        id: screenComponent
        RulesScreen {
            width: root.width
            height: root.height
            rules: Fixture.rules
            preferences: Fixture.preferences
            navigation: Fixture.navigation
            planSuggestions: Fixture.planSuggestions
        }
    }

    function init() {
        if (Fixture.screenshotFolder.length === 0)
            skip("ZIRU_SCREENSHOTS is not set");
    }

    function shoot(name) {
        for (const dark of [false, true]) {
            Theme.dark = dark;
            wait(50);
            const image = grabImage(root.Window.contentItem);
            image.save(Fixture.screenshotFolder + "/rules-" + name + (dark ? "-dark" : "-light") + ".png");
        }
        Theme.dark = false;
    }

    function make() {
        Fixture.reset();
        const screen = createTemporaryObject(screenComponent, canvas);
        waitForRendering(screen);
        return screen;
    }

    function test_suggestions() {
        let screen = make();
        Fixture.showWaitingFiles(["stl"]);
        wait(50);
        shoot("suggestions-one");

        Fixture.carryType("epub");
        Fixture.showWaitingFiles(["stl", "psd"], 4);
        screen.addedStateInterval = 600000;
        waitForRendering(screen);
        const section = screen.suggestionSection;
        const rows = [];
        for (let i = 0; i < section.children.length; ++i) {
            if (section.children[i].objectName === "suggestionRow")
                rows.push(section.children[i]);
        }
        rows[1].content.add();
        wait(50);
        shoot("suggestions-three-one-added");
        Fixture.planSuggestions.clearAdded();

        Fixture.clearRules();
        Fixture.showWaitingFiles(["stl", "psd"], 4);
        wait(50);
        shoot("empty-suggestions");
    }

    function test_states() {
        let screen = make();
        Fixture.preferences.watchedFolders = ["/home/me/Desktop", "/home/me/Downloads"];
        screen.list.forceActiveFocus();
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        mouseMove(screen.list.itemAtIndex(3).row, 300, 20);
        shoot("rows-selected");
        const menu = findChild(screen.list.itemAtIndex(1), "contextMenu");
        menu.popup(screen.list.itemAtIndex(1), 300, 30);
        menu.currentIndex = 1;
        wait(300);
        shoot("context-menu");
        menu.close();

        screen.editing.deleteRule(Fixture.idOf("Old installers"));
        wait(400);
        shoot("toast");

        Fixture.setMonthFolders(true);
        shoot("month-folders");
        Fixture.setMonthFolders(false);
        Fixture.clearRules();
        shoot("empty");

        screen.destroy();
        wait(50);
        screen = make();
        screen.newRule();
        tryVerify(() => screen.sheet.opened);
        wait(300);
        shoot("editor-new");
        screen.editor.name = "Screenshots of invoices";
        screen.editor.addPrefixes("Screenshot");
        screen.editor.addTypes("png, jpg");
        screen.editor.usesAge = true;
        screen.editor.ageText = "0";
        wait(100);
        shoot("editor-issue");
        screen.editor.isTrash = true;
        screen.editor.ageText = "30";
        wait(100);
        shoot("editor-trash");
        screen.editor.close();

        Fixture.addCoveredRule();
        screen.edit(Fixture.idOf("Tax returns"));
        tryVerify(() => screen.sheet.opened);
        wait(300);
        shoot("editor-covered");
        screen.editor.close();
    }
}
