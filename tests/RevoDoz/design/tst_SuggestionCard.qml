import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Design

Item {
    id: root

    width: 900
    height: 400

    property var log: []

    NoticeAction {
        id: addRule
        title: "Add Rule"
        label: "Add a rule for screenshots"
        isPrimary: true
        onTriggered: root.log.push("add")
    }
    NoticeAction {
        id: notNow
        title: "Not Now"
        label: "ignored"
        onTriggered: root.log.push("later")
    }
    NoticeAction {
        id: undo
        title: "Undo"
    }
    NoticeAction {
        id: showRule
        title: "Show the rule"
        hint: "Opens Rules"
        onTriggered: root.log.push("link")
    }
    NoticeAction {
        id: menuNotNow
        title: "Not now"
        onTriggered: root.log.push("not now")
    }
    NoticeAction {
        id: menuNever
        title: "Never"
        onTriggered: root.log.push("never")
    }

    Component {
        id: cardComponent
        SuggestionCard {
            symbol: "folder.badge.plus"
            headline: "Put screenshots in Screenshots?"
            detail: "12 screenshots are waiting."
            action: addRule
            secondary: notNow
            dismissTitle: "Dismiss suggestion"
            onDismissed: root.log.push("dismissed")
        }
    }

    Component {
        id: dismissComponent
        SuggestionDismissButton {
            title: "Dismiss options"
            menu: [menuNotNow, menuNever]
            onDismissed: root.log.push("dismissed")
        }
    }

    Component {
        id: plainDismissComponent
        SuggestionDismissButton {
            title: "Dismiss"
            onDismissed: root.log.push("dismissed")
        }
    }

    TestCase {
        name: "SuggestionCard"
        when: windowShown

        function init() {
            root.log = [];
        }

        function cleanup() {
            Motion.reduce = false;
        }

        function make(properties) {
            const card = createTemporaryObject(cardComponent, root, properties);
            verify(card);
            return card;
        }

        function findChild(item, predicate) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (predicate(child))
                    return child;
                const deeper = findChild(child, predicate);
                if (deeper)
                    return deeper;
            }
            return null;
        }

        function named(card, name) {
            const found = findChild(card, item => item.Accessible.name === name && item.Accessible.role === Accessible.Button);
            verify(found, "nothing named " + name);
            return found;
        }

        function texts(card) {
            const headline = findChild(card, item => item.text === card.headline && item.opacity > 0 && item.visible);
            return headline;
        }

        function test_wideOrStackedAtTheBoundary_data() {
            return [
                { tag: "exactly the wide width", delta: 0, wide: true },
                { tag: "wider", delta: 50, wide: true },
                { tag: "one point less", delta: -1, wide: false }
            ];
        }

        function test_wideOrStackedAtTheBoundary(data) {
            const card = make({});
            const ideal = card.wideWidth;
            card.width = ideal + data.delta;
            compare(card.wide, data.wide);
            const add = named(card, "Add a rule for screenshots");
            const dismiss = named(card, "Dismiss suggestion");
            const addTop = add.mapToItem(card, 0, 0);
            const dismissTop = dismiss.mapToItem(card, 0, 0);
            compare(dismissTop.x + dismiss.width, card.width - 8);
            if (data.wide) {
                // One line: badge, texts, buttons, dismiss, all centred.
                compare(Math.round(addTop.y + add.height / 2), Math.round(card.height / 2));
                verify(addTop.x + add.width <= dismissTop.x - 12 + 0.01);
            } else {
                // Buttons on a second line, under the headline.
                compare(addTop.x, 56);
                verify(addTop.y > dismissTop.y + dismiss.height);
                compare(dismissTop.y, 12);
            }
        }

        function test_textColumnNeverNarrowerThan240WhenWide() {
            const card = make({ headline: "Hi", detail: "" });
            card.width = card.wideWidth;
            const headline = texts(card);
            verify(headline.width >= 240 - 0.01);
        }

        function test_atLeast56High() {
            const card = make({ headline: "A", detail: "", secondary: null });
            card.width = card.wideWidth + 100;
            compare(card.height, 56);
            card.width = card.wideWidth - 1;
            verify(card.height > 56);
        }

        function test_buttonsAndNames() {
            const card = make({});
            card.width = card.wideWidth;
            const add = named(card, "Add a rule for screenshots");
            compare(add.variant, PillButton.Primary);
            const later = named(card, "Not Now");
            compare(later.variant, PillButton.Ghost);
            mouseClick(add);
            mouseClick(later);
            mouseClick(named(card, "Dismiss suggestion"));
            compare(root.log, ["add", "later", "dismissed"]);
        }

        function test_notPrimaryMainButtonIsGhostAndNamedByTitle() {
            const card = make({ action: undo, secondary: null });
            const undoButton = named(card, "Undo");
            compare(undoButton.variant, PillButton.Ghost);
        }

        function test_dismissMenuOpensInsteadOfDismissing() {
            const card = make({});
            card.dismissMenu = [menuNotNow, menuNever];
            card.width = card.wideWidth;
            const dismiss = findChild(card, item => item.Accessible.name === "Dismiss suggestion");
            mouseClick(dismiss);
            compare(root.log, []);
            tryCompare(dismiss.dismissMenu, "opened", true);
            compare(dismiss.dismissMenu.count, 2);
            const never = dismiss.dismissMenu.itemAt(1);
            compare(never.text, "Never");
            compare(never.contentItem.textFormat, Text.PlainText);
            waitForRendering(never);
            mouseClick(never);
            compare(root.log, ["never"]);
        }

        function test_dismissButtonOnItsOwn() {
            const withMenu = createTemporaryObject(dismissComponent, root);
            compare(withMenu.width, 28);
            compare(withMenu.height, 28);
            compare(withMenu.dismissMenu.count, 2);
            compare(withMenu.dismissMenu.itemAt(0).text, "Not now");
            mouseClick(withMenu);
            tryCompare(withMenu.dismissMenu, "opened", true);
            compare(root.log, []);
            withMenu.dismissMenu.close();

            const plain = createTemporaryObject(plainDismissComponent, root, { x: 100 });
            compare(plain.Accessible.name, "Dismiss");
            mouseClick(plain);
            compare(root.log, ["dismissed"]);
            compare(plain.dismissMenu.count, 0);
        }

        function test_footnoteLink() {
            const card = make({ footnote: showRule });
            const link = findChild(card, item => item.Accessible.role === Accessible.Link);
            verify(link.visible);
            compare(link.contentItem.textFormat, Text.PlainText);
            compare(link.Accessible.name, "Show the rule");
            compare(link.Accessible.description, "Opens Rules");
            link.Accessible.pressAction();
            compare(root.log, ["link"]);
        }

        function test_markupShownLiterally() {
            const card = make({ headline: "<b>Screenshots</b>", detail: "<i>12</i> files" });
            const headline = texts(card);
            compare(headline.textFormat, Text.PlainText);
            const detail = findChild(card, item => item.text === "<i>12</i> files" && item.visible);
            compare(detail.textFormat, Text.PlainText);
            compare(detail.maximumLineCount, 2);
            compare(headline.maximumLineCount, 2);
        }

        function test_badgeUnderReduceMotion() {
            Motion.reduce = true;
            const card = make({});
            const badge = findChild(card, item => item.radius === 16 && item.width === 32);
            compare(badge.scale, 1);
            card.symbol = "checkmark";
            const symbols = [];
            for (let i = 0; i < badge.children.length; ++i)
                if (badge.children[i].name !== undefined)
                    symbols.push(badge.children[i]);
            const shown = symbols.filter(s => s.opacity === 1);
            compare(shown.length, 1);
            compare(shown[0].name, "checkmark");
            card.headline = "Rule added";
            compare(texts(card).text, "Rule added");
            compare(texts(card).parent.opacity, 1);
        }

        function test_changesCrossFadeWithMotion() {
            const card = make({});
            const badge = findChild(card, item => item.radius === 16 && item.width === 32);
            tryCompare(badge, "scale", 1);
            card.symbol = "checkmark";
            const incoming = findChild(badge, item => item.name === "checkmark");
            const outgoing = findChild(badge, item => item.name === "folder.badge.plus");
            verify(incoming.opacity < 1);
            verify(outgoing.opacity > 0);
            tryCompare(incoming, "opacity", 1);
            tryCompare(outgoing, "opacity", 0);

            card.headline = "Rule added";
            const fresh = texts(card);
            verify(fresh.parent.opacity < 1);
            const old = findChild(card, item => item.text === "Put screenshots in Screenshots?");
            verify(old.visible);
            tryCompare(fresh.parent, "opacity", 1);
            tryVerify(() => !old.visible);
        }

        function test_badgePopsInWithMotion() {
            const card = make({});
            const badge = findChild(card, item => item.radius === 16 && item.width === 32);
            verify(badge.scale < 1);
            tryCompare(badge, "scale", 1);
        }
    }
}
