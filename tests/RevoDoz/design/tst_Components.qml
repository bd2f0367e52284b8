import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Design

Item {
    id: root

    width: 900
    height: 600

    Component { id: chipComponent; Chip { text: "Screenshots" } }
    Component { id: tagComponent; SourceTagChip { tag: "Downloads" } }
    Component { id: checkboxComponent; SelectionCheckbox {} }
    Component { id: squircleComponent; CategorySquircle {} }
    Component { id: tableComponent; InfoTable { width: 300 } }
    Component { id: columnComponent; CenteredColumn { Item { id: inner; objectName: "inner"; width: parent.width; height: 10 } } }
    Component { id: fillComponent; RowSelectionFill { width: 200; height: 40; radius: 10 } }
    Component { id: linkComponent; TextLinkButton { text: "Show" } }
    Component { id: headerComponent; ScreenHeader { width: 600; title: "History"; subtitle: "Last 30 days" } }
    Component { id: tileComponent; AppTile {} }
    Component {
        id: ringComponent
        Rectangle {
            id: control
            property alias ring: ring
            property int clicks: 0
            width: 68
            height: 44
            MouseArea { anchors.fill: parent; onClicked: ++control.clicks }
            FocusRing { id: ring; target: control; radius: 10 }
        }
    }

    TestCase {
        name: "Components"
        when: windowShown

        function cleanup() {
            Motion.reduce = false;
            Theme.dark = false;
            Theme.highContrast = false;
        }

        function make(component, properties) {
            const item = createTemporaryObject(component, root, properties || {});
            verify(item);
            return item;
        }

        function near(actual, expected, what) {
            verify(Math.abs(actual - expected) < 0.011, what + ": " + actual + " is not " + expected);
        }

        function test_chipGeometry() {
            const plain = make(chipComponent, {});
            compare(plain.height, 20);
            const label = plain.children[1].children[1];
            compare(plain.width, label.implicitWidth + 16);
            compare(plain.children[1].x + label.x, 8);

            const withSymbol = make(chipComponent, { symbol: "trash" });
            const symbol = withSymbol.children[1].children[0];
            const symbolLabel = withSymbol.children[1].children[1];
            verify(symbol.visible);
            compare(symbolLabel.x - (symbol.x + symbol.width), 4);
            compare(withSymbol.width, plain.width + 9 + 4);
            compare(withSymbol.height, 20);
        }

        function test_chipTones_data() {
            return [
                { tag: "red is the trash ink", tone: Chip.Red, style: "documents", ink: Theme.CatRed },
                { tag: "gray is the folder ink", tone: Chip.Gray, style: "documents", ink: Theme.CatGraphite },
                { tag: "category takes the style's ink", tone: Chip.Category, style: "trash", ink: Theme.CatRed },
                { tag: "category of a folder", tone: Chip.Category, style: "folder", ink: Theme.CatGraphite },
                { tag: "category of documents", tone: Chip.Category, style: "documents", ink: Theme.CatBlue }
            ];
        }

        function test_chipTones(data) {
            const chip = make(chipComponent, { tone: data.tone, style: Theme.categoryStyle(data.style) });
            compare(chip.ink, Theme.colours[data.ink]);
        }

        function test_chipTintFollowsScheme_data() {
            return [
                { tag: "light", dark: false, contrast: false, alpha: 0.10 },
                { tag: "dark", dark: true, contrast: false, alpha: 0.16 },
                { tag: "increased contrast", dark: false, contrast: true, alpha: 0.18 }
            ];
        }

        function test_chipTintFollowsScheme(data) {
            const chip = make(chipComponent, { tone: Chip.Red });
            Theme.dark = data.dark;
            Theme.highContrast = data.contrast;
            const tint = chip.children[0];
            near(tint.color.a, data.alpha, "tint");
            compare(tint.radius, 10);
            // The text keeps the full ink.
            compare(chip.children[1].children[1].color, Theme.colours[Theme.CatRed]);
        }

        function test_sourceTagChip() {
            const shortChip = make(tagComponent, {});
            verify(shortChip.width < 120);
            const longChip = make(tagComponent, { tag: "A folder with a name far too long for any chip" });
            compare(longChip.width, 120);
            const label = longChip.children[1].children[1];
            verify(label.truncated);
            compare(longChip.Accessible.ignored, true);
            compare(label.Accessible.ignored, true);
            compare(longChip.tone, Chip.Gray);
        }

        function test_sourceTagShowsMarkupLiterally() {
            const chip = make(tagComponent, { tag: "<b>x</b>" });
            const label = chip.children[1].children[1];
            compare(label.textFormat, Text.PlainText);
            verify(label.implicitWidth > 3 * label.font.pixelSize);
        }

        function test_checkbox_data() {
            return [
                { tag: "nothing", checkState: Qt.Unchecked, fillAlpha: 0, border: true, mark: 0 },
                { tag: "all", checkState: Qt.Checked, fillAlpha: 1, border: false, mark: 1 },
                { tag: "mixed", checkState: Qt.PartiallyChecked, fillAlpha: 1, border: false, mark: 1 }
            ];
        }

        function test_checkbox(data) {
            Motion.reduce = true;
            const box = make(checkboxComponent, { checkState: data.checkState });
            compare(box.width, 16);
            compare(box.height, 16);
            const square = box.children[0];
            compare(square.radius, 5);
            compare(square.border.width, 1.5);
            near(square.color.a, data.fillAlpha, "fill");
            near(square.border.color.a, data.border ? 1 : 0, "border");
            const mark = box.children[1];
            compare(mark.opacity, data.mark);
            compare(mark.name, data.checkState === Qt.PartiallyChecked ? "minus" : "checkmark");
            compare(box.Accessible.ignored, true);
        }

        function test_checkboxAnimatesUnlessReduced() {
            const box = make(checkboxComponent, { checkState: Qt.Unchecked });
            box.checkState = Qt.Checked;
            // The quick spring is under way: not yet filled.
            verify(box.children[0].color.a < 1);
            tryCompare(box.children[1], "opacity", 1);

            Motion.reduce = true;
            const reduced = make(checkboxComponent, { checkState: Qt.Unchecked });
            reduced.checkState = Qt.Checked;
            compare(reduced.children[0].color.a, 1);
            compare(reduced.children[1].opacity, 1);
        }

        // A colour-scheme switch fades the box to the new scheme's colours, as a change of
        // state does.
        function test_checkboxFadesToTheNewScheme_data() {
            return [
                { tag: "checked", checkState: Qt.Checked },
                { tag: "unchecked", checkState: Qt.Unchecked }
            ];
        }

        function test_checkboxFadesToTheNewScheme(data) {
            const box = make(checkboxComponent, { checkState: data.checkState });
            const square = box.children[0];
            const filled = data.checkState !== Qt.Unchecked;
            const settled = () => Qt.colorEqual(square.color, filled ? Theme.accentColor : Qt.alpha(Theme.accentColor, 0))
                                  && Qt.colorEqual(square.border.color,
                                                   filled ? Qt.alpha(Theme.hairlineStrong, 0) : Theme.hairlineStrong);
            verify(settled());
            Theme.dark = true;
            verify(!settled(), "under way");
            tryVerify(settled);
        }

        // A change that comes while the last one still fades turns it around: the box ends
        // in the latest state, and no older fade lands after it.
        function test_checkboxEndsInTheLatestState_data() {
            return [
                { tag: "back to unchecked", states: [Qt.Checked, Qt.Unchecked], fill: 0, mark: 0 },
                { tag: "on to mixed", states: [Qt.Checked, Qt.PartiallyChecked], fill: 1, mark: 1 },
                { tag: "checked, unchecked, checked", states: [Qt.Checked, Qt.Unchecked, Qt.Checked], fill: 1, mark: 1 }
            ];
        }

        function test_checkboxEndsInTheLatestState(data) {
            const box = make(checkboxComponent, { checkState: Qt.Unchecked });
            for (const state of data.states) {
                box.checkState = state;
                wait(Motion.quickSpringDuration / 5);
            }
            tryVerify(() => Math.abs(box.children[0].color.a - data.fill) < 0.011
                            && Math.abs(box.children[1].opacity - data.mark) < 0.011);
            wait(Motion.quickSpringDuration + 100);
            near(box.children[0].color.a, data.fill, "fill");
            near(box.children[0].border.color.a, 1 - data.fill, "border");
            compare(box.children[1].opacity, data.mark);
        }

        function test_squircle_data() {
            return [
                { tag: "28", size: 28, radius: 7, symbol: 12.88 },
                { tag: "56", size: 56, radius: 14, symbol: 25.76 }
            ];
        }

        function test_squircle(data) {
            const tile = make(squircleComponent, { style: Theme.categoryStyle("screenshots"), size: data.size });
            compare(tile.width, data.size);
            compare(tile.height, data.size);
            compare(tile.children[0].radius, data.radius);
            near(tile.children[1].size, data.symbol, "symbol size");
            compare(tile.children[1].name, "camera.viewfinder");
            compare(tile.children[1].color, Theme.colours[Theme.CatTeal]);
            compare(tile.Accessible.ignored, true);
            Theme.dark = true;
            near(tile.children[0].color.a, 0.16, "dark tint");
            compare(tile.width, data.size);
        }

        function test_infoTableDividers_data() {
            return [
                { tag: "no rows", rows: [], dividers: 0 },
                { tag: "one row", rows: [{ label: "Last", value: "Today" }], dividers: 0 },
                { tag: "three rows", rows: [{ label: "Last", value: "Today" }, { label: "Watching", value: "Desktop" }, { label: "Moved", value: "12" }], dividers: 2 }
            ];
        }

        function test_infoTableDividers(data) {
            const table = make(tableComponent, { rows: data.rows });
            let dividers = 0;
            let names = [];
            for (let i = 0; i < table.children.length; ++i) {
                const entry = table.children[i];
                if (entry.children.length < 2)
                    continue;
                if (entry.children[0].visible)
                    ++dividers;
                names.push(entry.children[1].Accessible.name);
            }
            compare(dividers, data.dividers);
            compare(names.length, data.rows.length);
            if (data.rows.length > 0)
                compare(names[0], data.rows[0].label + ", " + data.rows[0].value);
            if (data.rows.length === 0)
                compare(table.implicitHeight, 0);
        }

        function test_infoTableLongValueWrapsRight() {
            const table = make(tableComponent, { rows: [{ label: "Watching", value: "Desktop, Downloads, Documents, Pictures and a few more folders" }] });
            const row = table.children[0].children[1];
            const value = row.children[1];
            verify(value.lineCount > 1);
            compare(value.horizontalAlignment, Text.AlignRight);
            compare(value.x + value.width, row.width);
            compare(row.children[0].x, 0);
        }

        function test_centeredColumn_data() {
            return [
                { tag: "900 wide", width: 900, column: 720, side: 90 },
                { tag: "600 wide", width: 600, column: 520, side: 40 },
                { tag: "800 wide", width: 800, column: 720, side: 40 }
            ];
        }

        function test_centeredColumn(data) {
            const column = make(columnComponent, { width: data.width });
            compare(column.columnWidth, data.column);
            const holder = column.children[0];
            compare(holder.x, data.side);
            compare(holder.width, data.column);
            compare(data.width - holder.x - holder.width, data.side);
        }

        function test_rowSelectionFill_data() {
            return [
                { tag: "light, unfocused", dark: false, contrast: false, focus: false, tint: 0.10, ring: false, border: 0 },
                { tag: "dark, unfocused", dark: true, contrast: false, focus: false, tint: 0.18, ring: false, border: 0 },
                { tag: "light, focused", dark: false, contrast: false, focus: true, tint: 0.10, ring: true, border: 0 },
                { tag: "contrast, unfocused", dark: false, contrast: true, focus: false, tint: 0.18, ring: false, border: 1 },
                { tag: "contrast, focused", dark: true, contrast: true, focus: true, tint: 0.18, ring: true, border: 0 }
            ];
        }

        function test_rowSelectionFill(data) {
            Theme.dark = data.dark;
            Theme.highContrast = data.contrast;
            const fill = make(fillComponent, { listHasFocus: data.focus });
            near(fill.color.a, data.tint, "tint");
            compare(fill.border.width, data.border);
            const ring = fill.children[0];
            compare(ring.visible, data.ring);
            compare(ring.x, 2);
            compare(ring.width, 196);
            compare(ring.border.width, 2);
            compare(ring.radius, 8);
            // The accent's ink: the accent on its own tint is too faint in the dark.
            compare(ring.border.color, Theme.accentInk);
            if (data.border > 0)
                compare(fill.border.color, Theme.accentInk);
        }

        function test_textLink_data() {
            return [
                { tag: "enabled", enabled: true, press: false, opacity: 1 },
                { tag: "pressed", enabled: true, press: true, opacity: 0.6 },
                { tag: "disabled", enabled: false, press: false, opacity: 0.4 },
                { tag: "disabled and pressed", enabled: false, press: true, opacity: 0.4 }
            ];
        }

        function test_textLink(data) {
            const link = make(linkComponent, { enabled: data.enabled });
            if (data.press)
                mousePress(link);
            compare(link.opacity, data.opacity);
            compare(link.contentItem.color, Theme.accentInk);
            if (data.press)
                mouseRelease(link);
            compare(link.Accessible.name, "Show");
        }

        function test_screenHeader() {
            const header = make(headerComponent, {});
            const titles = header.children[0];
            compare(titles.children[0].font.pixelSize, 34);
            compare(titles.children[0].font.bold, true);
            compare(titles.children[1].font.pixelSize, 15);
            compare(titles.children[1].color, Theme.secondaryInk);
            compare(titles.children[1].y - (titles.children[0].y + titles.children[0].height), 8);
            header.title = "<i>Rules</i>";
            compare(titles.children[0].textFormat, Text.PlainText);
            compare(titles.children[0].text, "<i>Rules</i>");
        }

        function test_screenHeaderRolls_data() {
            return [
                { tag: "a digit rolls", animates: true, reduce: false, from: "12 files to tidy", to: "13 files to tidy",
                  rolls: true, prefix: "1", oldMiddle: "2", newMiddle: "3", suffix: " files to tidy" },
                { tag: "a new digit rolls in", animates: true, reduce: false, from: "9 files", to: "10 files",
                  rolls: true, prefix: "", oldMiddle: "9", newMiddle: "10", suffix: " files" },
                { tag: "not inside an animation", animates: false, reduce: false, from: "12 files", to: "13 files", rolls: false },
                { tag: "Reduce Motion", animates: true, reduce: true, from: "12 files", to: "13 files", rolls: false },
            ];
        }

        function test_screenHeaderRolls(data) {
            Motion.reduce = data.reduce;
            const header = make(headerComponent, { title: data.from, animatesChanges: data.animates });
            const title = header.children[0].children[0];
            header.title = data.to;
            compare(title.rolling, data.rolls);
            compare(title.text, data.to);
            if (data.rolls) {
                compare(title.prefix, data.prefix);
                compare(title.oldMiddle, data.oldMiddle);
                compare(title.newMiddle, data.newMiddle);
                compare(title.suffix, data.suffix);
                tryCompare(title, "rolling", false);
            }
            compare(title.shownText, data.to);
        }

        function test_screenHeaderTrailingOnBaseline() {
            const header = createTemporaryQmlObject(
                "import Ziru.Design; ScreenHeader { width: 600; title: 'Rules'; subtitle: 'x'; PillButton { text: 'Add' } }", root);
            const title = header.children[0].children[0];
            const trailing = header.children[1];
            const button = trailing.children[0];
            compare(trailing.y + button.baselineOffset, title.y + title.baselineOffset);
            compare(trailing.x + trailing.width, 600);
            verify(trailing.x - (header.children[0].x + header.children[0].width) >= 12);
        }

        function test_focusRing_data() {
            return [
                { tag: "outset 0", outset: 0, x: 0, width: 68, height: 44 },
                { tag: "outset 4", outset: 4, x: -4, width: 76, height: 52 }
            ];
        }

        function test_focusRing(data) {
            const control = make(ringComponent, {});
            const ring = control.ring;
            ring.outset = data.outset;
            compare(ring.x, data.x);
            compare(ring.y, data.x);
            compare(ring.width, data.width);
            compare(ring.height, data.height);
            compare(ring.border.width, 2);
            compare(ring.color.a, 0);
            // Present but invisible without focus; shown at once with it.
            compare(ring.opacity, 0);
            ring.shown = true;
            compare(ring.opacity, 1);
            compare(ring.Accessible.ignored, true);
            // A click on the ring reaches the control under it.
            mouseClick(control, 1, 1);
            compare(control.clicks, 1);
        }

        function test_appTile() {
            const tile = make(tileComponent, { size: 48 });
            compare(tile.width, 48);
            compare(tile.height, 48);
            compare(tile.fillMode, Image.Stretch);
            compare(tile.Accessible.ignored, true);
            tryCompare(tile, "status", Image.Ready);
        }
    }
}
