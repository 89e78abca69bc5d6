pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Ui

// The bay below the title, and the clouds that drift across its sky.
Item {
    id: backdrop

    required property MainMenuCloudsMover clouds

    onWidthChanged: clouds.resize(width)
    Component.onCompleted: clouds.resize(width)

    Picture {
        anchors.fill: parent
        sprite: "ui/title_backdrop"
        fillMode: Image.PreserveAspectCrop
    }

    Repeater {
        model: backdrop.clouds.clouds

        delegate: Picture {
            id: cloud

            required property CloudView view
            // One slow rise and fall, begun at the cloud's own point of it.
            property real phase: view.bob.phase

            x: view.rect.x - view.rect.width
            y: view.rect.y + 8 * Math.sin(2 * Math.PI * phase)
            width: view.rect.width
            height: view.rect.height
            sprite: view.picture.sprite
            opacity: 0.92

            NumberAnimation on phase {
                from: cloud.view.bob.phase
                to: cloud.view.bob.phase + 1
                duration: 11000
                loops: Animation.Infinite
            }
        }
    }
}
