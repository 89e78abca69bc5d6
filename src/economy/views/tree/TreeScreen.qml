pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Economy
import Halcyon.Ui

MenuSheet {
    id: screen

    required property TreeMenu tree
    required property real pulseScale

    menu: tree
    title: tree.title
    close: tree.close
    notes: RichLabel { control: screen.tree.info; size: 28; wraps: false }

    TextButton {
        anchors { bottom: parent.bottom; bottomMargin: 26 }
        x: Math.max(Theme.hudLeft + Theme.margin, (screen.width - width) / 2)
        width: 400
        height: 100
        control: screen.tree.action
        label: screen.tree.actionName
        size: Theme.headingSize
        wine: true
    }

    Item {
        id: board

        function report() {
            screen.tree.board.resize(width, height)
        }

        anchors { left: parent.left; right: parent.right; margins: 20 }
        y: screen.pageTop
        height: screen.pageHeight
        onWidthChanged: report()
        onHeightChanged: report()

        Repeater {
            model: screen.tree.cells

            TreeLink {}
        }

        Repeater {
            model: screen.tree.cells

            TreeCard {
                coin: screen.tree.coin.sprite
                pulseScale: screen.pulseScale
            }
        }

        TreeDetails {
            menu: screen.tree
            maximumHeight: board.height
        }
    }
}
