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
    // Drawn by the symbol provider, without ink: a file address would have Qt Quick list
    // every image format plugin first, a twentieth of the main window's making
    // (bench_ProgramStart).
    source: "image://symbol/app.mark"
    fillMode: Image.Stretch
    smooth: true
    mipmap: true
    Accessible.ignored: true
}
