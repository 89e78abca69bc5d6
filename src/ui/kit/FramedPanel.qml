pragma ComponentBehavior: Bound
import QtQuick

// Parchment in a meander frame. Its contents keep `padding` from its edges. Taps do not pass through it.
Item {
    id: panel

    property int band: 30
    // A window, drawn over whatever lies beneath.
    readonly property bool covers: true
    property alias elevation: backing.elevation
    readonly property int padding: band + Theme.margin

    InputShield {}

    Plate {
        id: backing

        anchors.fill: parent
        anchors.margins: -2
        radius: 2
        color: Theme.ink
        elevation: 14
    }

    Picture {
        anchors.fill: parent
        anchors.margins: panel.band + 1
        sprite: "ui/parchment"
        tile: Qt.size(256, 256)
    }

    Repeater {
        model: 2

        MeanderBand {
            required property int index

            x: panel.band
            y: index * (panel.height - height)
            width: panel.width - 2 * panel.band
            height: panel.band
        }
    }

    Repeater {
        model: 2

        MeanderBand {
            required property int index

            x: index * (panel.width - width)
            y: panel.band
            width: panel.band
            height: panel.height - 2 * panel.band
        }
    }

    Repeater {
        model: 4

        Picture {
            required property int index

            x: index % 2 * (panel.width - width)
            y: Math.floor(index / 2) * (panel.height - height)
            width: panel.band
            height: panel.band
            sprite: "ui/meander_corner"
        }
    }
}
