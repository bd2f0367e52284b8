import QtQuick
import QtTest
import Ziru.Design
import Ziru.Screens

// The floating bar surface by Reduce Transparency and scheme, and the animated switch
// between light and dark.
Item {
    id: root
    width: 600
    height: 500

    TestCase {
        id: testCase
        name: "AdaptiveLook"
        when: windowShown
        width: 400
        height: 200

        Component {
            id: surfaceComponent
            FloatingBarSurface {
                width: 200
                height: 40
            }
        }

        Component {
            id: windowComponent
            Window {
                width: 200
                height: 100
                color: Theme.canvas
            }
        }

        function cleanup() {
            Theme.reduceTransparency = false
            Theme.dark = false
            Motion.reduce = false
        }

        function fades(window) {
            for (let i = 0; i < window.contentItem.children.length; ++i) {
                if (window.contentItem.children[i].objectName === "appearanceFade")
                    return window.contentItem.children[i]
            }
            return null
        }

        function test_surface_data() {
            return [
                { tag: "translucent, light", reduce: false, dark: false, shadow: true, opaque: false, shadowOpacity: 0.12 },
                { tag: "translucent, dark: a much stronger shadow", reduce: false, dark: true, shadow: true, opaque: false,
                  shadowOpacity: 0.45 },
                { tag: "reduced transparency: opaque, no shadow", reduce: true, dark: false, shadow: false, opaque: true },
                { tag: "reduced transparency, dark", reduce: true, dark: true, shadow: false, opaque: true },
            ]
        }

        function test_surface(data) {
            Theme.reduceTransparency = data.reduce
            Theme.dark = data.dark
            const surface = createTemporaryObject(surfaceComponent, root)
            compare(findChild(surface, "shadow").visible, data.shadow)
            const fill = findChild(surface, "fill")
            compare(fill.color.a === 1, data.opaque)
            compare(fill.radius, 20)
            compare(findChild(surface, "border").border.width, 0.5)
            compare(findChild(surface, "border").border.color, Theme.hairline)
            if (data.shadow)
                compare(surface.shadowOpacity, data.shadowOpacity)
        }

        function test_appearanceFade_data() {
            return [
                { tag: "a change fades every visible window", reduce: false, from: false, to: true, shown: true, fade: true },
                { tag: "back to light fades too", reduce: false, from: true, to: false, shown: true, fade: true },
                { tag: "Reduce Motion: at once", reduce: true, from: false, to: true, shown: true, fade: false },
                { tag: "a hidden window takes the look without a fade", reduce: false, from: false, to: true, shown: false,
                  fade: false },
                { tag: "the same look: nothing fades", reduce: false, from: true, to: true, shown: true, fade: false },
                { tag: "not asked to animate (the stored look at launch): at once", reduce: false, from: false, to: true,
                  shown: true, animated: false, fade: false },
            ]
        }

        function test_appearanceFade(data) {
            Theme.dark = data.from
            Motion.reduce = data.reduce
            const window = createTemporaryObject(windowComponent, testCase)
            window.visible = data.shown
            if (data.shown)
                waitForRendering(window.contentItem)
            if (data.animated === undefined)
                AppearanceFade.apply(data.to)
            else
                AppearanceFade.apply(data.to, data.animated)
            compare(Theme.dark, data.to)
            const fade = fades(window)
            compare(fade !== null, data.fade)
            if (data.fade) {
                verify(fade.opacity > 0.5)
                tryVerify(() => fades(window) === null, 2000)
            }
        }
    }
}
