import QtQuick
import Halcyon.Platform

// Shows an image control as its view has set it.
Picture {
    required property ImageControl control

    visible: control.visible
    sprite: control.sprite
    tint: control.color
    grey: control.grey
    opacity: control.alpha
}
