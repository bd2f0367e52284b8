import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Design

Item {
    id: root

    width: 400
    height: 300

    Component {
        id: buttonComponent
        PillButton {
            x: 40
            y: 40
            text: "Move"
        }
    }

    TestCase {
        name: "PillButton"
        when: windowShown

        function cleanup() {
            Motion.reduce = false;
            Theme.dark = false;
            Theme.highContrast = false;
            mouseMove(root, 390, 290);
        }

        function make(properties) {
            const button = createTemporaryObject(buttonComponent, root, properties);
            verify(button);
            return button;
        }

        function centreColour(button) {
            // A point inside the capsule but clear of the label.
            const image = grabImage(button);
            return image.pixel(4, Math.floor(button.height / 2));
        }

        // A translucent fill as drawn over the test window's white.
        function overWhite(colour) {
            const c = Qt.color(colour);
            return Qt.rgba(c.r * c.a + 1 - c.a, c.g * c.a + 1 - c.a, c.b * c.a + 1 - c.a, 1);
        }

        function sameColour(actual, expected, what) {
            const a = Qt.color(actual);
            const e = overWhite(expected);
            verify(Math.abs(a.r - e.r) < 0.02 && Math.abs(a.g - e.g) < 0.02 && Math.abs(a.b - e.b) < 0.02,
                   what + ": " + a + " is not " + e);
        }

        function test_sizes_data() {
            return [
                { tag: "compact", size: PillButton.Compact, height: 28, padding: 12, pixelSize: 13 },
                { tag: "regular", size: PillButton.Regular, height: 28, padding: 16, pixelSize: 13 },
                { tag: "large", size: PillButton.Large, height: 36, padding: 12, pixelSize: 15 }
            ];
        }

        function test_sizes(data) {
            const button = make({ size: data.size });
            compare(button.height, data.height);
            compare(button.leftPadding, data.padding);
            compare(button.rightPadding, data.padding);
            compare(button.font.pixelSize, data.pixelSize);
            compare(button.font.weight, Font.Medium);
            compare(button.width, button.contentItem.implicitWidth + 2 * data.padding);
        }

        function test_shortLabelKeepsMinimumWidth() {
            const button = make({ text: "", symbol: "plus", size: PillButton.Compact });
            compare(button.width, 44);
            const wide = make({ text: "Move 1,234 Files to the Trash" });
            verify(wide.width > 44);
        }

        function test_restingFills_data() {
            return [
                { tag: "primary", variant: PillButton.Primary, fill: Theme.accentColor },
                { tag: "secondary", variant: PillButton.Secondary, fill: Theme.surface },
                { tag: "raised", variant: PillButton.Raised, fill: Theme.raised },
                { tag: "destructive", variant: PillButton.Destructive, fill: Theme.dangerFill }
            ];
        }

        function test_restingFills(data) {
            const button = make({ variant: data.variant });
            waitForRendering(button);
            sameColour(centreColour(button), data.fill, "resting fill");
        }

        function test_hoverFills_data() {
            return [
                { tag: "primary", variant: PillButton.Primary, fill: Theme.accentPressed },
                { tag: "secondary", variant: PillButton.Secondary, fill: Theme.surfaceHover },
                { tag: "destructive", variant: PillButton.Destructive, fill: Theme.dangerFillPressed }
            ];
        }

        function test_hoverFills(data) {
            Motion.reduce = true;
            const button = make({ variant: data.variant });
            mouseMove(button, button.width / 2, button.height / 2);
            tryCompare(button, "hovered", true);
            waitForRendering(button);
            sameColour(centreColour(button), data.fill, "hover fill");
        }

        function test_raisedDimsWhenHovered() {
            Motion.reduce = true;
            const button = make({ variant: PillButton.Raised });
            compare(button.fill, Theme.raised);
            compare(button.background.border.width, 1);
            mouseMove(button, button.width / 2, button.height / 2);
            tryCompare(button, "hovered", true);
            compare(button.fill.a.toFixed(2), "0.85");
            compare(button.background.border.width, 1);
            compare(button.background.border.color, Theme.hairlineStrong);
        }

        function test_ghostsHaveNoFill_data() {
            return [
                { tag: "ghost", variant: PillButton.Ghost, ink: Theme.accentInk },
                { tag: "destructive ghost", variant: PillButton.DestructiveGhost, ink: Theme.danger }
            ];
        }

        function test_ghostsHaveNoFill(data) {
            const button = make({ variant: data.variant });
            compare(button.fill.a, 0);
            compare(button.ink, data.ink);
            mouseMove(button, button.width / 2, button.height / 2);
            tryCompare(button, "hovered", true);
            compare(button.fill.a, 0);
            compare(button.background.border.width, 0);
        }

        function test_disabledNeverHovers() {
            const button = make({ variant: PillButton.Primary, enabled: false });
            compare(button.opacity, 0.4);
            mouseMove(button, button.width / 2, button.height / 2);
            wait(50);
            compare(button.lit, false);
            compare(button.fill, Theme.accentColor);
        }

        function test_withoutHoverTrackingOnlyPressShows() {
            Motion.reduce = true;
            const button = make({ variant: PillButton.Secondary, tracksHover: false });
            mouseMove(button, button.width / 2, button.height / 2);
            wait(50);
            compare(button.fill, Theme.surface);
            mousePress(button, button.width / 2, button.height / 2);
            compare(button.fill, Theme.surfaceHover);
            mouseRelease(button, button.width / 2, button.height / 2);
        }

        function test_pressScale() {
            const button = make({});
            mousePress(button, button.width / 2, button.height / 2);
            tryCompare(button, "scale", Motion.pressScale);
            mouseRelease(button, button.width / 2, button.height / 2);
            tryCompare(button, "scale", 1);
        }

        function test_reduceMotionNeverShrinks() {
            Motion.reduce = true;
            const button = make({});
            mousePress(button, button.width / 2, button.height / 2);
            compare(button.down, true);
            compare(button.scale, 1);
            mouseRelease(button, button.width / 2, button.height / 2);
        }

        function test_loadingKeepsLabelAndAddsIndicator() {
            const button = make({ loading: false });
            const restingWidth = button.width;
            button.loading = true;
            waitForItemPolished(button.contentItem);
            const spinner = button.contentItem.children[2];
            verify(spinner.visible);
            verify(button.contentItem.children[1].visible);
            compare(spinner.x - (button.contentItem.children[1].x + button.contentItem.children[1].width), 8);
            compare(button.width, restingWidth + 8 + spinner.width);
            verify(button.enabled);
        }

        function test_focusRingOnlyForKeyboardFocus() {
            const button = make({});
            const ring = findChild(button, "focusRing");
            verify(ring);
            compare(ring.opacity, 0);
            mouseClick(button);
            verify(button.activeFocus);
            compare(ring.opacity, 0);
            root.forceActiveFocus(Qt.MouseFocusReason);
            button.forceActiveFocus(Qt.TabFocusReason);
            compare(ring.opacity, 1);
            compare(ring.border.width, 2);
            compare(ring.border.color, Theme.accentColor);
            root.forceActiveFocus(Qt.MouseFocusReason);
            verify(!button.activeFocus);
            compare(ring.opacity, 0);
        }

        // The ring must show on every look: drawn on the edge of a fill of its own
        // colour it would vanish, so there it stands off the button.
        function test_focusRingShowsOnEveryVariant_data() {
            return [
                { tag: "primary", variant: PillButton.Primary },
                { tag: "secondary", variant: PillButton.Secondary },
                { tag: "raised", variant: PillButton.Raised },
                { tag: "destructive", variant: PillButton.Destructive },
                { tag: "ghost", variant: PillButton.Ghost },
                { tag: "destructive ghost", variant: PillButton.DestructiveGhost },
            ];
        }

        function test_focusRingShowsOnEveryVariant(data) {
            const button = make({ variant: data.variant });
            const ring = findChild(button, "focusRing");
            button.forceActiveFocus(Qt.TabFocusReason);
            compare(ring.opacity, 1);
            const outside = -ring.x >= ring.border.width + 1;
            verify(outside || !Qt.colorEqual(button.fill, ring.border.color),
                   "the ring lies on a fill of its own colour");
            if (outside) {
                compare(ring.y, ring.x);
                compare(ring.width, button.width - 2 * ring.x);
                compare(ring.radius, ring.height / 2);
            }
        }

        function test_accessibility() {
            const button = make({ text: "Move 3 Files", hint: "Moves the selected files" });
            compare(button.Accessible.name, "Move 3 Files");
            compare(button.Accessible.role, Accessible.Button);
            compare(button.Accessible.description, "Moves the selected files");
        }

        function test_markupShownLiterally() {
            const button = make({ text: "<b>x</b>" });
            const label = button.contentItem.children[1];
            compare(label.textFormat, Text.PlainText);
            compare(label.text, "<b>x</b>");
            // Seven characters drawn, not one bold x.
            verify(label.implicitWidth > 3 * label.font.pixelSize);
        }

        function test_clickRuns() {
            const button = make({});
            let clicks = 0;
            button.clicked.connect(() => ++clicks);
            mouseClick(button);
            compare(clicks, 1);
            button.enabled = false;
            mouseClick(button);
            compare(clicks, 1);
        }
    }
}
