pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Economy
import Halcyon.Ui

// One object of the city map. Its picture is loaded only while it is shown.
Loader {
    id: site

    required property MapObjectView view

    x: view.bounds.x
    y: view.bounds.y
    z: view.order
    width: view.bounds.width
    height: view.bounds.height
    active: view.visible

    sourceComponent: Item {
        // A rising building is revealed from the ground up.
        Item {
            anchors.bottom: parent.bottom
            width: site.width
            height: site.height * site.view.image.fill
            clip: site.view.image.fill < 1
            opacity: site.view.image.alpha

            Picture {
                anchors.bottom: parent.bottom
                width: site.width
                height: site.height
                sprite: site.view.image.sprite
                transform: AmbientMotion {
                    motion: site.view.motion
                    phase: site.view.phase
                    size: Qt.size(site.width, site.height)
                }
            }
        }
    }
}
