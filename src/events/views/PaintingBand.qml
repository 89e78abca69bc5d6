import QtQuick
import Halcyon.Ui

// A vase painting across the top of a screen, in an ink frame.
Item {
    id: band

    property string sprite

    Plate {
        anchors.fill: parent
        radius: 2
        color: Theme.ink
        elevation: 6
    }

    Picture {
        anchors { fill: parent; margins: 4 }
        sprite: band.sprite
        fillMode: Image.PreserveAspectCrop
    }
}
