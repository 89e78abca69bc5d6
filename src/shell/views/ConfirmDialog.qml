import QtQuick
import Halcyon.Ui
import Halcyon.Shell

// A question before a game begins, in the frame of an event window.
Item {
    id: dialog

    required property ConfirmDialogView view

    anchors.fill: parent
    z: view.depth
    visible: view.visible

    InputShield {
        veiled: true
    }

    FramedPanel {
        id: panel

        anchors.centerIn: parent
        width: Math.min(1160, dialog.width - 2 * Theme.margin)
        height: content.height + 2 * padding

        Column {
            id: content

            x: panel.padding
            y: panel.padding
            width: panel.width - 2 * panel.padding
            spacing: Theme.gap

            Item {
                width: parent.width
                height: 220

                Rectangle {
                    anchors.fill: parent
                    color: Theme.clay
                    border.color: Theme.ink
                    border.width: 4
                }

                Picture {
                    anchors.fill: parent
                    anchors.margins: 4
                    sprite: "ui/palmettes"
                    tile: Qt.size(height * 0.5, height * 0.5)
                    opacity: 0.35
                }

                ControlPicture {
                    anchors.centerIn: parent
                    width: 190
                    height: width
                    control: dialog.view.painting
                }
            }

            RichLabel {
                width: parent.width
                height: 64
                control: dialog.view.title
                title: true
                capitals: true
                letterSpacing: 3
                size: Theme.headingSize
                wraps: false
                horizontalAlignment: Text.AlignHCenter
            }

            RichLabel {
                width: parent.width
                height: Math.min(220, Math.max(Theme.touchSize, implicitHeight))
                control: dialog.view.message
                size: 28
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 2 * Theme.margin
                topPadding: Theme.gap

                CommandButton { width: 400; view: dialog.view.yes; wine: true }
                CommandButton { width: 400; view: dialog.view.no }
            }
        }

        CloseButton {
            anchors { right: parent.right; top: parent.top; margins: panel.band / 2 }
            width: Theme.touchSize
            control: dialog.view.closeButton
        }
    }
}
