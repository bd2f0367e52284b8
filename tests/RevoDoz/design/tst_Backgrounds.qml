import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Design

Item {
    id: root

    width: 500
    height: 400

    Component { id: tintComponent; TintedBackground { width: 40; height: 40; ink: "#ff0000" } }
    Component { id: accentComponent; AccentSoftBackground { width: 40; height: 40 } }
    Component {
        id: panelComponent
        AccentGradientPanel {
            width: 200
            height: 100
            radius: 14
            Rectangle { objectName: "content"; x: 80; y: 30; width: 40; height: 40; color: "transparent" }
        }
    }
    Component { id: pulseComponent; Rectangle { id: box; width: 40; height: 40; property alias pulse: pulse; MotionPulse { id: pulse; target: box } } }

    TestCase {
        name: "Backgrounds"
        when: windowShown

        function cleanup() {
            Motion.reduce = false;
            Theme.dark = false;
            Theme.highContrast = false;
        }

        function near(actual, expected, what) {
            verify(Math.abs(actual - expected) < 0.011, what + ": " + actual + " is not " + expected);
        }

        function test_tint_data() {
            return [
                { tag: "light, strength 1", dark: false, contrast: false, strength: 1, alpha: 0.10 },
                { tag: "dark, strength 1", dark: true, contrast: false, strength: 1, alpha: 0.16 },
                { tag: "contrast, strength 1", dark: true, contrast: true, strength: 1, alpha: 0.18 },
                { tag: "light, strength 2", dark: false, contrast: false, strength: 2, alpha: 0.20 },
                { tag: "dark, strength 2", dark: true, contrast: false, strength: 2, alpha: 0.32 },
                { tag: "contrast, strength 2", dark: false, contrast: true, strength: 2, alpha: 0.36 }
            ];
        }

        function test_tint(data) {
            Theme.dark = data.dark;
            Theme.highContrast = data.contrast;
            const tint = createTemporaryObject(tintComponent, root, { strength: data.strength });
            near(tint.color.a, data.alpha, "tint opacity");
            near(tint.color.r, 1, "ink");
        }

        function test_accentSoft_data() {
            return [
                { tag: "light", dark: false, contrast: false, alpha: 0.10 },
                { tag: "dark", dark: true, contrast: false, alpha: 0.18 },
                { tag: "contrast", dark: false, contrast: true, alpha: 0.18 }
            ];
        }

        function test_accentSoft(data) {
            Theme.dark = data.dark;
            Theme.highContrast = data.contrast;
            const fill = createTemporaryObject(accentComponent, root);
            near(fill.color.a, data.alpha, "accent opacity");
        }

        function test_gradientShowsOverTheCanvas() {
            // From back to front: canvas, gradient, content, outline. The accent must be
            // visible inside the panel, strongest at the top-leading corner.
            const panel = createTemporaryObject(panelComponent, root);
            waitForRendering(panel);
            const image = grabImage(panel);
            const canvas = Qt.color(Theme.canvas);
            const start = Qt.color(image.pixel(20, 20));
            const end = Qt.color(image.pixel(180, 80));
            verify(start.b - start.r > canvas.b - canvas.r + 0.03, "no accent at the start: " + start);
            verify(start.r < end.r, "the gradient does not fade: " + start + " " + end);
            // The outline lies inside the shape, on its edge.
            const edge = Qt.color(image.pixel(100, 0));
            verify(edge.b - edge.r > start.b - start.r, "no outline on the edge: " + edge);
            compare(panel.width, 200);
        }

        function test_gradientStops_data() {
            return [
                { tag: "light", dark: false, contrast: false, first: 0.10, second: 0.04, outline: 0.22 },
                { tag: "dark", dark: true, contrast: false, first: 0.18, second: 0.072, outline: 0.32 },
                { tag: "contrast: flat", dark: false, contrast: true, first: 0.18, second: 0.18, outline: 0.6 }
            ];
        }

        function test_gradientStops(data) {
            Theme.dark = data.dark;
            Theme.highContrast = data.contrast;
            const panel = createTemporaryObject(panelComponent, root);
            const gradient = panel.children[1].data[0].fillGradient;
            near(gradient.stops[0].color.a, data.first, "first stop");
            near(gradient.stops[1].color.a, data.second, "second stop");
            const outline = panel.children[3];
            near(outline.border.color.a, data.outline, "outline");
            compare(outline.border.width, 1);
            compare(outline.width, panel.width);
        }

        function test_pulse() {
            const item = createTemporaryObject(pulseComponent, root);
            item.pulse.trigger = 1;
            tryVerify(() => item.scale > 1.02, 1000);
            tryCompare(item, "scale", 1, 2000);
            item.pulse.trigger = 1;
            wait(50);
            compare(item.scale, 1);
        }

        function test_pulseStillWhenReducedOrZero() {
            const item = createTemporaryObject(pulseComponent, root);
            Motion.reduce = true;
            item.pulse.trigger = 1;
            compare(item.scale, 1);
            verify(!item.pulse.pulse.running);
            Motion.reduce = false;
            item.pulse.trigger = 2;
            item.pulse.trigger = 0;
            compare(item.scale, 1);
            verify(!item.pulse.pulse.running);
        }
    }
}
