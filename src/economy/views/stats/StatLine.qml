import QtQuick
import Halcyon.Economy
import Halcyon.Platform
import Halcyon.Ui

Item {
    id: line

    required property StatView view
    readonly property real margin: 18

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: 8
        color: Theme.umber
        opacity: 0.35
        visible: tap.down || tap.hovered
    }

    Picture {
        id: emblem
        x: line.margin
        y: 12
        width: 60
        height: 60
        sprite: line.view.icon.sprite
        tint: Theme.lightClay
    }

    RichLabel {
        id: amount
        anchors { left: emblem.right; leftMargin: 10; right: parent.right; rightMargin: 8 }
        y: 6
        height: 40
        control: line.view.value
        color: Theme.ivory
        size: 32
        bold: true
        wraps: false
    }

    RichLabel {
        anchors { left: amount.left; right: amount.right }
        y: 43
        height: 32
        control: line.view.growth
        color: line.view.shrinking ? Theme.lightBad : Theme.lightGood
        bold: true
        wraps: false
    }

    Rectangle {
        id: track

        readonly property ImageControl control: line.view.progress.bar

        x: line.margin
        y: 82
        width: line.width - 2 * line.margin
        height: 8
        radius: 4
        color: Theme.darkTrack
        visible: control.visible

        Rectangle {
            width: track.width * track.control.fill
            height: track.height
            radius: track.radius
            color: Qt.lighter(track.control.color, 1.25)
        }
    }

    Rectangle {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 2
        height: 68
        color: track.color
    }

    TapArea {
        id: tap
        control: line.view.button
    }
}
