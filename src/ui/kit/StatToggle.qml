import QtQuick
import Halcyon.Ui

// A stat's emblem that is ringed and ticked while it is on.
Medallion {
    id: toggle

    required property StatToggleView view

    implicitWidth: Theme.touchSize
    control: view.toggle
    selected: view.toggle.on
    icon: view.statIcon.sprite
    color: view.background.color

    Disc {
        x: parent.width - width + 8
        y: parent.height - height + 8
        width: 34
        visible: toggle.selected
        color: Theme.ivory
        edgeWidth: 2

        Picture {
            anchors.fill: parent
            anchors.margins: 7
            sprite: "icons/check-mark"
            tint: Theme.ink
        }
    }
}
