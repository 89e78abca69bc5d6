import QtQuick
import Halcyon.Platform

// A menu on a sheet of parchment. It fills the window; its page is the part that the HUD and its heading leave free.
Item {
    id: sheet

    required property Node menu
    required property LabelControl title
    required property ButtonControl close
    // What stands in the heading, beside the close button.
    property alias notes: notes.data
    readonly property real pageTop: heading.y + heading.height
    readonly property real pageHeight: height - pageTop - Theme.hudBottom
    // Drawn over the city.
    readonly property bool covers: true

    z: menu.depth
    visible: menu.visible

    InputShield {}

    Picture {
        anchors.fill: parent
        sprite: "ui/parchment"
        tile: Qt.size(256, 256)
    }

    Item {
        id: heading
        anchors { left: parent.left; right: parent.right; margins: 36 }
        // The reach of its tabs and of its close button stays clear of the top bar.
        y: Theme.hudTop + 6
        height: 76

        RichLabel {
            id: name
            height: parent.height
            control: sheet.title
            title: true
            capitals: true
            letterSpacing: 4
            size: Theme.headingSize
            color: Theme.wine
        }

        Plate {
            anchors { left: name.right; right: notes.left; margins: Theme.margin }
            anchors.verticalCenter: parent.verticalCenter
            height: 2
            color: Theme.clay
        }

        Row {
            id: notes
            anchors { right: closer.left; rightMargin: 40; verticalCenter: parent.verticalCenter }
            spacing: 40
        }

        CloseButton {
            id: closer
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 2 }
            width: 68
            control: sheet.close
        }
    }
}
