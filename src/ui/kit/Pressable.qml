import QtQuick
import Halcyon.Platform

// What all buttons share: the children are its face, which sinks under the finger.
Item {
    id: button

    property ButtonControl control
    property bool selected: false
    default property alias face: face.data

    readonly property bool usable: tap.usable
    readonly property bool down: tap.down
    readonly property bool hovered: tap.hovered

    // The colour that a face of this colour has just now.
    function shade(normal: color): color {
        return usable ? Theme.touched(normal, down, hovered) : Theme.stone
    }

    visible: !control || control.visible

    data: [
        TapArea {
            id: tap

            control: button.control
        },
        Item {
            id: face

            anchors.fill: parent
            scale: button.down ? 1 - Theme.pressDepth / Math.max(width, height) : 1

            Behavior on scale {
                NumberAnimation { duration: Theme.quick }
            }
        }
    ]
}
