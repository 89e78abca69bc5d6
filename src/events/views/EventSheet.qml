import QtQuick
import Halcyon.Ui
import Halcyon.Events

// The frame of every event window: the painting over the title and the text, on parchment in a meander frame.
// The window's own controls go into `body`, under the text.
Item {
    id: sheet

    required property EventWindowView view
    property int sheetWidth: 1320
    property int paintingHeight: 260
    property int messageHeight: 150
    property int bodyHeight: 0
    default property alias body: body.data
    // Drawn over the painting, such as the shields of a battle.
    property alias overPainting: overPainting.data
    // The room inside the frame.
    readonly property int panelWidth: content.width

    anchors.fill: parent
    z: view.depth
    visible: view.visible

    InputShield {
        veiled: true
    }

    FramedPanel {
        id: panel

        anchors.centerIn: parent
        width: Math.min(sheet.sheetWidth, sheet.width - 2 * Theme.margin)
        height: Math.min(implicitHeight, sheet.height - 2 * Theme.margin)
        implicitHeight: content.height + 2 * padding

        Column {
            id: content

            x: panel.padding
            y: panel.padding
            width: panel.width - 2 * panel.padding
            spacing: Theme.gap

            Item {
                width: parent.width
                height: sheet.paintingHeight

                // The clay and the palmettes stand in for a painting that has not been drawn.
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

                Picture {
                    anchors.fill: parent
                    anchors.margins: 4
                    sprite: sheet.view.painting.sprite
                    fillMode: Image.PreserveAspectCrop
                }

                Item {
                    id: overPainting

                    anchors.fill: parent
                }
            }

            RichLabel {
                width: parent.width
                height: 64
                control: sheet.view.title
                title: true
                capitals: true
                letterSpacing: 3
                size: Theme.headingSize
                wraps: false
                horizontalAlignment: Text.AlignHCenter
            }

            RichLabel {
                width: parent.width
                // A short text leaves no hole under it.
                height: Math.min(sheet.messageHeight, Math.max(Theme.touchSize, implicitHeight))
                visible: sheet.messageHeight > 0
                control: sheet.view.message
                size: 28
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }

            Item {
                id: body

                width: parent.width
                height: sheet.bodyHeight
            }
        }

        CloseButton {
            anchors { right: parent.right; top: parent.top; margins: panel.band / 2 }
            width: Theme.touchSize
            control: sheet.view.closeButton
        }
    }
}
