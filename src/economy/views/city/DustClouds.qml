pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Economy
import Halcyon.Platform
import Halcyon.Ui

// The clouds in which a new building rises.
Item {
    id: dust

    required property BuildingVfx view
    // As long as the clouds take to gather and carry the building up.
    readonly property int shakeTime: 2750

    x: view.cloudsRoot.rect.x
    y: view.cloudsRoot.rect.y
    opacity: view.cloudsCanvas.alpha

    Repeater {
        model: dust.view.clouds

        Picture {
            id: cloud

            required property BoxControl view
            // Each cloud is knocked its own way, or they would all sway as one.
            readonly property real seed: Math.random() * 2 * Math.PI

            x: view.rect.x + jostle.offset * Math.cos(seed)
            y: view.rect.y + jostle.offset * Math.sin(seed)
            width: view.rect.width
            height: view.rect.height
            rotation: turn.offset
            scale: 1 + swell.offset
            sprite: "ui/cloud"
            Component.onCompleted: {
                turn.restart()
                swell.restart()
                jostle.restart()
            }

            Vibration {
                id: turn

                strength: 15
                vibrations: 10
                phase: cloud.seed
                duration: dust.shakeTime
                endless: true
            }
            Vibration {
                id: swell

                strength: 0.4
                vibrations: 5
                phase: 2 * cloud.seed
                duration: dust.shakeTime
                endless: true
            }
            Vibration {
                id: jostle

                strength: 2
                vibrations: 10
                phase: 3 * cloud.seed
                duration: dust.shakeTime
            }
        }
    }
}
