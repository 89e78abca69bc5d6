import QtQuick
import Halcyon.Ui
import Halcyon.Events

// The two empires side by side, each under its banner. No way out but a choice.
Item {
    id: choice

    required property EventUnionView view

    anchors.fill: parent
    z: view.depth
    visible: view.visible

    component Empire: Column {
        id: empire

        property alias name: name.control
        property alias banner: banner.sprite
        required property EventActionView card

        spacing: Theme.gap

        RichLabel {
            id: name

            width: parent.width
            height: 48
            title: true
            capitals: true
            size: Theme.captionSize
            wraps: false
            horizontalAlignment: Text.AlignHCenter
        }

        Picture {
            id: banner

            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: width
        }

        EventCard {
            width: parent.width
            view: empire.card
            height: 320
        }
    }

    InputShield {
        veiled: true
    }

    FramedPanel {
        id: panel

        anchors.centerIn: parent
        width: Math.min(1400, choice.width - 2 * Theme.margin)
        height: Math.min(content.height + 2 * padding, choice.height - 2 * Theme.margin)

        Column {
            id: content

            x: panel.padding
            y: panel.padding
            width: panel.width - 2 * panel.padding
            spacing: Theme.gap

            Item {
                width: parent.width
                height: 200

                Rectangle {
                    anchors.fill: parent
                    color: Theme.clay
                    border.color: Theme.ink
                    border.width: 4
                }

                Picture {
                    anchors.fill: parent
                    anchors.margins: 4
                    sprite: choice.view.painting.sprite
                    fillMode: Image.PreserveAspectCrop
                }
            }

            RichLabel {
                width: parent.width
                height: 64
                control: choice.view.title
                title: true
                capitals: true
                letterSpacing: 3
                size: Theme.headingSize
                wraps: false
                horizontalAlignment: Text.AlignHCenter
            }

            RichLabel {
                width: parent.width
                height: Math.min(120, Math.max(Theme.touchSize, implicitHeight))
                control: choice.view.message
                size: 28
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }

            Row {
                id: empires

                readonly property int columnWidth: (content.width - spacing) / 2

                spacing: Theme.margin

                Empire {
                    width: empires.columnWidth
                    name: choice.view.empire1
                    banner: choice.view.empireBanner1.sprite
                    card: choice.view.bizantia
                }
                Empire {
                    width: empires.columnWidth
                    name: choice.view.empire2
                    banner: choice.view.empireBanner2.sprite
                    card: choice.view.empire
                }
            }
        }
    }
}
