import QtQuick
import Halcyon.Ui

// A whole screen dressed as a vase: a clay field between bands of ornament.
Rectangle {
    color: Theme.ink

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: Math.floor(parent.width / tile.width) * tile.width
        height: tile.height
        sprite: "ui/palmettes"
        tile: Qt.size(100, 80)
    }

    Picture {
        id: field

        anchors.fill: parent
        anchors.topMargin: 124
        anchors.bottomMargin: 230
        sprite: "ui/clay"
        tile: Qt.size(256, 256)

        Picture {
            width: parent.width
            height: tile.height
            sprite: "ui/tongues"
            tile: Qt.size(48, 36)
        }
    }

    MeanderBand {
        anchors.top: field.bottom
        anchors.topMargin: 8
        width: parent.width
        height: 40
    }
}
