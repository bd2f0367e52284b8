pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// One bundled monochrome symbol, by key (its platform name), drawn in one ink.
// Decorative: the control around it carries the words.
Image {
    id: root

    property string name
    property color color: Theme.primaryInk
    property real size: 16

    width: root.size
    height: root.size
    sourceSize.width: Math.ceil(root.size)
    sourceSize.height: Math.ceil(root.size)
    source: root.name.length > 0 ? "image://symbol/" + root.color.toString().slice(1) + "/" + root.name : ""
    fillMode: Image.PreserveAspectFit
    smooth: true
    Accessible.ignored: true
}
