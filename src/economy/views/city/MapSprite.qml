import QtQuick
import Halcyon.Economy
import Halcyon.Ui

// One object of the city map. A rising building is revealed from the ground up.
Item {
    id: site

    required property MapObjectView view

    x: view.bounds.x
    y: view.bounds.y + view.bounds.height - height
    z: view.order
    width: view.bounds.width
    height: view.bounds.height * view.image.fill
    clip: view.image.fill < 1
    opacity: view.image.alpha
    visible: view.visible

    Picture {
        anchors.bottom: parent.bottom
        width: site.width
        height: site.view.bounds.height
        sprite: site.view.visible ? site.view.image.sprite : ""
        transform: AmbientMotion {
            motion: site.view.motion
            phase: site.view.phase
            height: site.view.bounds.height
        }
    }
}
