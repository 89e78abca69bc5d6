pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Ui

// A round button with a chevron that points left, or right.
Medallion {
    id: button

    property bool pointsRight: false

    implicitWidth: Theme.touchSize
    color: Theme.wine

    Repeater {
        model: [-45, 45]

        Plate {
            required property int modelData

            x: button.width / 2 - width / 2 + (button.pointsRight ? 4 : -4)
            y: button.height / 2 - height / 2 + (modelData > 0 ? 1 : -1) * width * 0.35
            width: button.width * 0.32
            height: 7
            rotation: button.pointsRight ? -modelData : modelData
            color: button.usable ? Theme.ivory : Theme.stone
        }
    }
}
