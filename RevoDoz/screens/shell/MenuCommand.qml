pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// An entry of the primary menu: its title, never read as markup, and the shortcut that
// does the same from anywhere in the program. An assistive press chooses it.
PlainMenuItem {
    id: root
}
