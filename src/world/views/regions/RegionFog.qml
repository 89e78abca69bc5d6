pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Economy
import Halcyon.World

// A region's clouds, each drifting straight away from its centre.
Item {
    id: fog

    required property RegionView view

    visible: view.fog.visible
    opacity: view.fog.alpha

    Repeater {
        model: fog.view.clouds

        MapSprite {
            id: cloud

            readonly property real heading: Math.atan2(y + height / 2 - fog.view.center.y,
                                                       x + width / 2 - fog.view.center.x)

            transform: Translate {
                x: fog.view.drift * Math.cos(cloud.heading)
                y: fog.view.drift * Math.sin(cloud.heading)
            }
        }
    }
}
