pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Platform
import Halcyon.Ui

// It leaps as it is earned, quivers down to rest, and takes its colour as it first draws back.
Picture {
    id: star

    required property ImageControl view
    readonly property bool earned: !view.grey
    // A star that is made earned, or earned while its menu is closed, shines at once: it leaps only before the eyes.
    property bool made: false

    width: 30
    height: 30
    sprite: "ui/star"
    scale: 1 + leap.offset
    opacity: grey ? 0.45 : 1
    onEarnedChanged: {
        if (!made)
            return
        if (earned && view.visible) {
            leap.restart()
            colouring.restart()
        } else {
            leap.stop()
            colouring.stop()
            grey = !earned
        }
    }
    Component.onCompleted: {
        grey = !earned
        made = true
    }

    Vibration {
        id: leap

        strength: 1
        vibrations: 2
        elasticity: 1
        duration: 500
    }

    SequentialAnimation {
        id: colouring

        PauseAnimation { duration: 175 }
        PropertyAction { target: star; property: "grey"; value: false }
    }
}
