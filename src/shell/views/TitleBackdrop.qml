pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Ui

// The sky over the title, and the clouds that drift across it.
Item {
    id: backdrop

    required property MainMenuCloudsMover clouds

    onWidthChanged: clouds.resize(width)
    Component.onCompleted: clouds.resize(width)

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.shoal }
            GradientStop { position: 0.55; color: Theme.ivory }
            GradientStop { position: 0.8; color: Theme.lightClay }
        }
    }

    Picture {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 72
        sprite: "ui/clay"
        tile: Qt.size(256, 256)
    }

    MeanderBand {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 72
        height: 36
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
