pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// The application's mark at a given size, stretched to it. Decorative.
Image {
    id: root

    property real size: 64

    width: root.size
    height: root.size
    sourceSize.width: Math.ceil(root.size)
    sourceSize.height: Math.ceil(root.size)
    source: "qrc:/qt/qml/Ziru/Design/images/app.mark.svg"
    fillMode: Image.Stretch
    smooth: true
    mipmap: true
    Accessible.ignored: true
}
