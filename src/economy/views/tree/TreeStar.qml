pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Platform
import Halcyon.Ui

// It leaps as it is earned, and takes its colour on the way up.
Picture {
    id: star

    required property ImageControl view
    readonly property bool earned: !view.grey

    width: 30
    height: 30
    sprite: "ui/star"
    opacity: grey ? 0.45 : 1
    onEarnedChanged: punch.restart()
    Component.onCompleted: grey = !earned

    SequentialAnimation {
        id: punch

        NumberAnimation { target: star; property: "scale"; to: 2; duration: 175; easing.type: Easing.OutQuad }
        PropertyAction { target: star; property: "grey"; value: false }
        NumberAnimation { target: star; property: "scale"; to: 1; duration: 325; easing.type: Easing.OutBack }
    }
}
