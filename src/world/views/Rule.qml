import QtQuick
import Halcyon.Ui

// A line between two parts of a page.
Item {
    width: parent.width
    height: 14

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 2
        color: Theme.track
    }
}
