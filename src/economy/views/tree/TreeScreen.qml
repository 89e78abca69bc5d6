pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Economy
import Halcyon.Ui

// A tree on a sheet of parchment. It fills the window, and keeps clear of the HUD that lies over it.
Item {
    id: screen

    required property TreeMenu menu
    required property real pulseScale
    // Further lines of information.
    default property alias notes: notes.data

    readonly property int hudTop: 120
    readonly property int hudBottom: 156
    readonly property int hudLeft: 790

    z: menu.depth
    visible: menu.visible

    data: [
        InputShield {},

        Picture {
            anchors.fill: parent
            sprite: "ui/parchment"
            tile: Qt.size(256, 256)
        },

        Item {
            id: header
            anchors { left: parent.left; right: parent.right; margins: 36 }
            y: screen.hudTop
            height: 76

            RichLabel {
                id: heading
                height: parent.height
                control: screen.menu.title
                title: true
                capitals: true
                letterSpacing: 4
                size: Theme.headingSize
                color: Theme.wine
            }

            Plate {
                anchors { left: heading.right; right: notes.left; margins: Theme.margin }
                anchors.verticalCenter: parent.verticalCenter
                height: 2
                color: Theme.clay
            }

            Row {
                id: notes
                anchors { right: close.left; rightMargin: 40; verticalCenter: parent.verticalCenter }
                spacing: 40

                RichLabel {
                    control: screen.menu.info
                    size: 28
                    wraps: false
                }
            }

            CloseButton {
                id: close
                anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 2 }
                width: 68
                control: screen.menu.close
            }
        },

        TextButton {
            anchors { bottom: parent.bottom; bottomMargin: 26 }
            x: Math.max(screen.hudLeft + Theme.margin, (screen.width - width) / 2)
            width: 400
            height: 100
            control: screen.menu.action
            label: screen.menu.actionName
            size: Theme.headingSize
            wine: true
        },

        Item {
            id: board

            function report() {
                screen.menu.board.resize(width, height)
            }

            anchors { left: parent.left; right: parent.right; margins: 20 }
            anchors { top: header.bottom; topMargin: 0; bottom: parent.bottom; bottomMargin: screen.hudBottom }
            onWidthChanged: report()
            onHeightChanged: report()

            Repeater {
                model: screen.menu.cells

                TreeLink {}
            }

            Repeater {
                model: screen.menu.cells

                TreeCard {
                    coin: screen.menu.coin.sprite
                    pulseScale: screen.pulseScale
                }
            }

            TreeDetails {
                menu: screen.menu
                maximumHeight: board.height
            }
        }
    ]
}
