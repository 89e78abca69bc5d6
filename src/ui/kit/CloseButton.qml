pragma ComponentBehavior: Bound
import QtQuick

Medallion {
    id: button

    implicitWidth: Theme.touchSize
    color: Theme.wine

    Repeater {
        model: [-45, 45]

        Plate {
            required property int modelData

            x: (button.width - width) / 2
            y: (button.height - height) / 2
            width: button.width / 2
            height: 6
            rotation: modelData
            color: button.usable ? Theme.ivory : Theme.stone
        }
    }
}
