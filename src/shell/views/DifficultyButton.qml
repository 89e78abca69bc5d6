import QtQuick
import Halcyon.Ui
import Halcyon.Shell

// One difficulty. A wine frame swells about the chosen one.
Item {
    id: level

    required property DifficultyLevelView view

    implicitWidth: 240
    implicitHeight: Theme.touchSize

    Plate {
        id: frame

        anchors.fill: parent
        anchors.margins: -6
        visible: level.view.frame.visible
        color: Theme.clear
        edgeWidth: 4
        edgeColor: Theme.wine
        inlayWidth: 0
        elevation: 0

        scale: 1 + swell.beat * (level.view.blinkScale - 1)

        Pulse {
            id: swell

            running: frame.visible && level.view.blinkScale !== 1
        }
    }

    TextButton {
        anchors.fill: parent
        control: level.view.button
        label: level.view.caption
        selected: level.view.frame.visible
    }
}
