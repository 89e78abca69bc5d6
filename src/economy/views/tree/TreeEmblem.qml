pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Economy
import Halcyon.Ui

// An icon on its ground. Colour rises in it as its line is completed.
Item {
    id: emblem

    required property TreeCell view
    property real fill: view.icon.fill

    Behavior on fill {
        NumberAnimation { duration: 500; easing.type: Easing.InOutSine }
    }

    component Face: Picture {
        id: face

        width: emblem.width
        height: emblem.height
        sprite: emblem.view.ground.sprite

        Picture {
            anchors.centerIn: parent
            width: emblem.width * 0.66
            height: width
            sprite: emblem.view.icon.sprite
            tint: Theme.ivory
            early: face.early
        }
    }

    Face {
        grey: true
        visible: emblem.fill < 1
        early: emblem.fill < 1
    }

    Item {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height * emblem.fill
        visible: emblem.fill > 0
        clip: true

        Face {
            anchors.bottom: parent.bottom
            early: emblem.fill > 0
        }
    }
}
