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
        height: Math.min(parent.height - 2 * Theme.margin, 1020)

        Item {
            anchors { fill: parent; margins: panel.padding }

            PaintingBand {
                id: painting

                width: parent.width
                height: Math.min(230, parent.height * 0.24)
                sprite: "events/paintings/welcome"
            }

            Row {
                id: heading

                anchors { horizontalCenter: parent.horizontalCenter; top: painting.bottom; topMargin: Theme.gap }
                spacing: Theme.margin

                ControlPicture { width: 80; height: width; control: screen.view.shield1 }
                RichLabel {
                    width: Math.min(implicitWidth, panel.width - 2 * panel.padding - 2 * 80 - 2 * Theme.margin)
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

            Column {
                anchors { top: heading.bottom; topMargin: Theme.gap; bottom: medals.top; bottomMargin: Theme.gap }
                width: parent.width
                spacing: Theme.gap

                RichLabel {
                    width: parent.width
                    height: Math.max(60, parent.height - 2 * 44 - 2 * Theme.gap)
                    control: screen.view.message
                    size: Theme.captionSize - 2
                    horizontalAlignment: Text.AlignHCenter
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
            }

            Row {
                id: medals

                anchors { bottom: parent.bottom; bottomMargin: Theme.gap }
                width: parent.width - closer.width - Theme.margin

                Repeater {
                    model: screen.view.items

                    WinItem { width: medals.width / 5 }
                }
            }

            CloseButton {
                id: closer

                anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 40 }
                width: Theme.touchSize
                control: screen.view.closeButton
            }
        }
    }
}
