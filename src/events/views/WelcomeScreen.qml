pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Ui
import Halcyon.Events

// The first page of a new game: what the city is to achieve, in what style, and by which turns.
Item {
    id: screen

    required property WelcomeView view

    anchors.fill: parent
    z: view.depth
    visible: view.visible

    InputShield {
        veiled: true
    }

    FramedPanel {
        id: panel

        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 1560)
        // As tall as what it says, so that no hole opens between the lines.
        height: Math.min(parent.height - 2 * Theme.margin, content.implicitHeight + 2 * padding)

        Column {
            id: content

            x: panel.padding
            y: panel.padding
            width: panel.width - 2 * panel.padding
            spacing: Theme.gap

            PaintingBand {
                width: parent.width
                height: 280
                sprite: "events/paintings/welcome"
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.margin

                ControlPicture { width: 80; height: width; control: screen.view.shield1 }
                RichLabel {
                    width: Math.min(implicitWidth, content.width - 2 * 80 - 2 * Theme.margin)
                    height: 80
                    control: screen.view.title
                    title: true
                    capitals: true
                    letterSpacing: 2
                    size: Theme.titleSize
                    horizontalAlignment: Text.AlignHCenter
                }
                ControlPicture { width: 80; height: width; control: screen.view.shield2 }
            }

            RichLabel {
                width: parent.width
                height: Math.min(200, Math.max(Theme.touchSize, implicitHeight))
                control: screen.view.message
                size: Theme.captionSize - 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }
            RichLabel {
                width: parent.width
                height: 44
                control: screen.view.bonus
                italic: true
                horizontalAlignment: Text.AlignHCenter
            }
            RichLabel {
                width: parent.width
                height: 44
                control: screen.view.goal
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }

            Item {
                width: parent.width
                height: medals.height + Theme.margin

                Row {
                    id: medals

                    anchors.bottom: parent.bottom
                    width: parent.width - closer.width - Theme.margin

                    Repeater {
                        model: screen.view.items

                        WinItem { width: medals.width / 5 }
                    }
                }

                CloseButton {
                    id: closer

                    anchors { right: parent.right; verticalCenter: medals.verticalCenter }
                    width: Theme.touchSize
                    control: screen.view.closeButton
                }
            }
        }
    }
}
