import QtQuick
import Halcyon.Platform

// The handle shows the control's value and not the finger, so it stops where the rules stop it.
Item {
    id: slider

    required property SliderControl control
    property color color: Theme.wine

    readonly property bool usable: control.interactable
    readonly property bool down: grip.pressed && usable
    readonly property real range: control.maximum - control.minimum
    readonly property real share: range > 0 ? (control.value - control.minimum) / range : 0
    readonly property real travel: width - handle.width

    visible: control.visible
    implicitWidth: 240 + handle.width
    implicitHeight: Theme.touchSize

    Plate {
        id: track

        anchors.centerIn: parent
        width: slider.travel + height
        height: 12
        color: Qt.darker(Theme.track, 1.12)
        footColor: Theme.track
    }

    Item {
        anchors.left: track.left
        anchors.verticalCenter: track.verticalCenter
        width: track.height / 2 + slider.share * slider.travel
        height: parent.height
        clip: true

        Plate {
            anchors.verticalCenter: parent.verticalCenter
            width: track.width
            height: track.height
            color: slider.usable ? slider.color : Theme.darkStone
        }
    }

    Disc {
        id: handle

        anchors.verticalCenter: parent.verticalCenter
        x: slider.share * slider.travel
        width: 40
        scale: !slider.usable ? 0.75 : slider.down ? 1.2 : 1
        color: !slider.usable ? Theme.stone : slider.down || grip.containsMouse ? Theme.lightGold : Theme.gold
        edgeWidth: 2
        edgeColor: slider.usable ? Theme.ink : Theme.darkStone
        elevation: slider.usable ? 3 : 0

        Behavior on scale {
            NumberAnimation { duration: Theme.quick }
        }

        Disc {
            anchors.centerIn: parent
            width: 16
            visible: slider.usable
            color: slider.color
        }
    }

    MouseArea {
        id: grip

        // How far off its centre the handle was taken, so that merely touching it changes nothing.
        property real offset: 0

        function pull(x: real) {
            const share = (x - offset - handle.width / 2) / slider.travel
            slider.control.drag(slider.control.minimum + share * slider.range)
        }

        anchors.centerIn: parent
        width: parent.width
        height: Math.max(parent.height, Theme.touchSize)
        hoverEnabled: Viewport.hovers
        preventStealing: true

        onPressed: mouse => {
            const fromCentre = mouse.x - handle.x - handle.width / 2
            const onHandle = Math.abs(fromCentre) <= handle.width / 2
            offset = onHandle ? fromCentre : 0
            if (!onHandle)
                pull(mouse.x)
        }
        onPositionChanged: mouse => {
            if (pressed)
                pull(mouse.x)
        }
    }
}
