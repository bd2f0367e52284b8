import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Design

Item {
    id: root

    width: 700
    height: 500

    Component { id: noticeComponent; NoticeBanner { width: 600; symbol: "pause.circle"; message: "Automatic tidying is paused." } }
    Component { id: actionComponent; NoticeAction { title: "Restore"; hint: "Puts the default rules back" } }
    Component { id: permissionComponent; PermissionBanner { width: 400; message: "Ziru can’t see Downloads."; actionTitle: "Open Settings" } }
    Component { id: footerComponent; StatusFooter { text: "Watching" } }

    TestCase {
        name: "Banners"
        when: windowShown

        function cleanup() {
            Theme.dark = false;
            Theme.highContrast = false;
        }

        function make(component, properties) {
            const item = createTemporaryObject(component, root, properties || {});
            verify(item);
            return item;
        }

        function parts(banner) {
            const row = banner.children[0];
            return { symbol: row.children[0], message: row.children[1], action: row.children[2], dismiss: row.children[3] };
        }

        function test_noticeWithoutButtonsFillsTheWidth() {
            const banner = make(noticeComponent, {});
            const p = parts(banner);
            verify(!p.action.visible);
            verify(!p.dismiss.visible);
            compare(p.message.width, banner.width - 24 - p.symbol.width - 12);
            compare(banner.radius, 14);
            compare(banner.color, Theme.surface);
            compare(p.symbol.name, "pause.circle");
            compare(p.symbol.Accessible.ignored, true);
        }

        function test_noticeActionVariant_data() {
            return [
                { tag: "primary", primary: true, variant: PillButton.Primary },
                { tag: "secondary", primary: false, variant: PillButton.Secondary }
            ];
        }

        function test_noticeActionVariant(data) {
            const action = createTemporaryObject(actionComponent, root, { isPrimary: data.primary });
            const banner = make(noticeComponent, { action: action });
            const p = parts(banner);
            verify(p.action.visible);
            compare(p.action.variant, data.variant);
            compare(p.action.size, PillButton.Regular);
            compare(p.action.text, "Restore");
            compare(p.action.Accessible.description, "Puts the default rules back");
            let triggered = 0;
            action.triggered.connect(() => ++triggered);
            mouseClick(p.action);
            compare(triggered, 1);
        }

        function test_noticeActionWithoutHint() {
            const action = createTemporaryObject(actionComponent, root, { hint: "" });
            const banner = make(noticeComponent, { action: action });
            compare(parts(banner).action.Accessible.description, "");
        }

        function test_dismissButton() {
            const banner = make(noticeComponent, { dismissible: true, dismissTitle: "Dismiss" });
            const dismiss = parts(banner).dismiss;
            verify(dismiss.visible);
            compare(dismiss.width, 28);
            compare(dismiss.height, 28);
            compare(dismiss.Accessible.name, "Dismiss");
            compare(dismiss.symbol, "xmark");
            let dismissed = 0;
            banner.dismissed.connect(() => ++dismissed);
            mouseMove(dismiss, 14, 14);
            tryCompare(dismiss, "hovered", true);
            mouseClick(dismiss);
            compare(dismissed, 1);
        }

        function test_dismissTooltipIsTheTitle() {
            const banner = make(noticeComponent, { dismissible: true, dismissTitle: "Hide <b>this</b>" });
            const dismiss = parts(banner).dismiss;
            // The tooltip is made on the first hover.
            mouseMove(dismiss, 14, 14);
            tryCompare(dismiss, "hovered", true);
            let tip = null;
            for (let i = 0; i < dismiss.data.length; ++i)
                if (dismiss.data[i] instanceof ToolTip)
                    tip = dismiss.data[i];
            verify(tip);
            compare(tip.text, "Hide <b>this</b>");
            compare(tip.contentItem.textFormat, Text.PlainText);
            tryCompare(tip, "visible", true, 3000);
        }

        function test_noticeMessageIsLiteral() {
            const banner = make(noticeComponent, { message: "“<b>Report</b>.pdf” couldn’t be moved." });
            compare(parts(banner).message.textFormat, Text.PlainText);
            compare(parts(banner).message.text, "“<b>Report</b>.pdf” couldn’t be moved.");
        }

        function test_permissionLayouts_data() {
            return [
                { tag: "inline", layout: PermissionBanner.Inline, variant: PillButton.Secondary },
                { tag: "stacked", layout: PermissionBanner.Stacked, variant: PillButton.Raised }
            ];
        }

        function test_permissionLayouts(data) {
            const banner = make(permissionComponent, {
                layout: data.layout,
                message: "Ziru can’t read some watched folders. Allow access so it can keep them tidy, and nothing there is moved until then."
            });
            const lock = banner.children[0];
            const message = banner.children[1];
            const button = banner.children[2];
            compare(lock.name, "lock.fill");
            compare(lock.color, Theme.catGold);
            compare(button.variant, data.variant);
            compare(message.elide, Text.ElideNone);
            verify(!message.truncated);
            // The lock sits beside the first line of the message, at the top.
            verify(lock.y < message.y + 16);
            if (data.layout === PermissionBanner.Stacked) {
                verify(message.lineCount >= 2);
                compare(button.x, message.x);
                verify(button.y >= message.y + message.height);
                compare(banner.height, button.y + button.height + 12);
            } else {
                compare(button.x + button.width, banner.width - 12);
                verify(message.x + message.width <= button.x - 12);
            }
            let triggered = 0;
            banner.triggered.connect(() => ++triggered);
            mouseClick(button);
            compare(triggered, 1);
        }

        function test_statusFooter_data() {
            return [
                { tag: "watching", status: StatusFooter.Watching, colour: Theme.green, spinner: false },
                { tag: "checking", status: StatusFooter.Checking, colour: undefined, spinner: true },
                { tag: "paused", status: StatusFooter.Paused, colour: Theme.ink3, spinner: false },
                { tag: "blocked", status: StatusFooter.Blocked, colour: Theme.catGold, spinner: false }
            ];
        }

        function test_statusFooter(data) {
            const footer = make(footerComponent, { status: data.status, text: "Can’t see <i>2</i> folders" });
            const indicator = footer.children[0];
            const dot = indicator.children[0];
            const spinner = indicator.children[1];
            compare(spinner.visible, data.spinner);
            compare(dot.visible, !data.spinner);
            if (!data.spinner) {
                compare(dot.width, 7);
                compare(dot.color, data.colour);
            }
            const label = footer.children[1];
            compare(label.color, Theme.secondaryInk);
            compare(label.textFormat, Text.PlainText);
            compare(footer.Accessible.name, "Can’t see <i>2</i> folders");
            compare(label.Accessible.ignored, true);
        }

        function test_statusFooterSwitches() {
            const footer = make(footerComponent, { status: StatusFooter.Watching });
            footer.status = StatusFooter.Checking;
            verify(footer.children[0].children[1].visible);
            verify(!footer.children[0].children[0].visible);
            footer.status = StatusFooter.Blocked;
            verify(!footer.children[0].children[1].visible);
            compare(footer.children[0].children[0].color, Theme.catGold);
        }
    }
}
