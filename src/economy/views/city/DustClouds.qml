import QtQuick
import Halcyon.Economy
import Halcyon.Platform
import Halcyon.Ui

// The clouds in which a new building rises.
Item {
    id: dust

    required property BuildingVfx view

    x: view.cloudsRoot.rect.x
    y: view.cloudsRoot.rect.y
    opacity: view.cloudsCanvas.alpha

    Repeater {
        model: dust.view.clouds

        Picture {
            id: cloud

            required property BoxControl view
            // Runs from 0 to 1, as the shaking dies away.
            property real time
            readonly property real seed: Math.random() * 2 * Math.PI

            function shake(strength: real, vibrations: real): real {
                return strength * (1 - time) * Math.sin(seed + Math.PI * vibrations * time);
            }

            x: view.rect.x + shake(2, 10)
            y: view.rect.y + shake(2, 11)
            width: view.rect.width
            height: view.rect.height
            rotation: shake(15, 10)
            scale: 1 + shake(0.4, 5)
            sprite: "ui/cloud"

            NumberAnimation on time { to: 1; duration: 2750 }
        }
    }
}
