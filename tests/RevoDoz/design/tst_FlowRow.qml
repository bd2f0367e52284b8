import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Design

Item {
    id: root

    width: 600
    height: 400

    Component {
        id: flowComponent
        FlowRow {
            id: flow
            property alias repeater: repeater
            property alias fill: fill
            property alias hidden: hidden
            spacing: 6
            lineSpacing: 4
            Repeater {
                id: repeater
                model: 3
                Item {
                    implicitWidth: 100
                    implicitHeight: 20
                }
            }
            Item {
                id: hidden
                visible: false
                implicitWidth: 50
                implicitHeight: 50
            }
            Item {
                id: fill
                FlowRow.fillsRow: true
                implicitWidth: 120
                implicitHeight: 22
            }
        }
    }

    Component {
        id: equalComponent
        EqualWidthRow {
            spacing: 8
            Item { implicitWidth: 60; implicitHeight: 28 }
            Item { implicitWidth: 100; implicitHeight: 36 }
        }
    }

    TestCase {
        name: "FlowRow"
        when: windowShown

        function test_placesChildrenAndFillsTheRest() {
            const flow = createTemporaryObject(flowComponent, root, { width: 450 });
            flow.forceLayout();
            const a = flow.repeater.itemAt(0);
            const c = flow.repeater.itemAt(2);
            compare(a.x, 0);
            compare(c.x, 212);
            compare(c.width, 100);
            // 318 + 120 fits in 450: the fill child takes the rest of the row.
            compare(flow.fill.x, 318);
            compare(flow.fill.width, 450 - 318);
            compare(flow.fill.height, 22);
            compare(flow.implicitHeight, 22);
        }

        function test_fillMovesToItsOwnRow() {
            const flow = createTemporaryObject(flowComponent, root, { width: 400 });
            flow.forceLayout();
            compare(flow.fill.x, 0);
            compare(flow.fill.y, 24);
            compare(flow.fill.width, 400);
            compare(flow.implicitHeight, 46);
        }

        function test_withoutAWidthArrangesAs400() {
            const flow = createTemporaryObject(flowComponent, root);
            flow.forceLayout();
            compare(flow.fill.y, 24);
            compare(flow.fill.width, 400);
            compare(flow.implicitWidth, 400);
            compare(flow.implicitHeight, 46);
        }

        function test_followsChildren() {
            const flow = createTemporaryObject(flowComponent, root, { width: 450 });
            flow.hidden.visible = true;
            flow.forceLayout();
            // The shown child is 50 high: the next row starts below it.
            compare(flow.hidden.x, 318);
            compare(flow.fill.y, 54);

            flow.hidden.visible = false;
            flow.repeater.itemAt(1).implicitWidth = 10;
            flow.forceLayout();
            compare(flow.repeater.itemAt(2).x, 122);
            compare(flow.fill.x, 228);
            compare(flow.fill.width, 222);

            flow.fill.FlowRow.fillsRow = false;
            flow.forceLayout();
            compare(flow.fill.width, 120);
            compare(flow.implicitWidth, 348);
        }

        function test_followsWidth() {
            const flow = createTemporaryObject(flowComponent, root, { width: 450 });
            flow.forceLayout();
            compare(flow.fill.y, 0);
            flow.width = 300;
            flow.forceLayout();
            compare(flow.repeater.itemAt(2).y, 24);
            compare(flow.fill.x, 106);
            compare(flow.fill.width, 194);
            compare(flow.implicitHeight, 46);
        }

        function test_equalWidthRow() {
            const row = createTemporaryObject(equalComponent, root);
            compare(row.implicitWidth, 208);
            compare(row.implicitHeight, 36);
            row.forceLayout();
            compare(row.children[0].width, 100);
            compare(row.children[1].x, 108);
            compare(row.children[0].height, 36);

            row.width = 300;
            row.forceLayout();
            compare(row.children[0].width, 146);
            compare(row.children[1].x, 154);
            compare(row.children[1].width, 146);
        }
    }
}
