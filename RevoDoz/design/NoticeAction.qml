pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design

// One button a screen hands to a banner or a card: its title, optional accessibility
// hint and label, whether it is the main action, and what it does (triggered).
QtObject {
    id: root

    property string title
    property string hint
    // Read by assistive technology in place of the title, when set.
    property string label
    property bool isPrimary: false

    signal triggered()
}
