import QtQuick
import Halcyon.Ui
import Halcyon.World

Pressable {
    id: card

    required property CityCardView view

    height: view.visible ? 122 : 0
    control: view.button

    Panel {
        anchors { fill: parent; margins: 4; bottomMargin: 8 }
        elevation: 3
        selected: card.view.selected || card.down

        Plate {
            x: 10
            y: 10
            width: 10
            height: parent.height - 20
            radius: 3
            color: card.view.background.visible ? card.view.background.color : Theme.stone
        }

        ControlPicture {
            id: shield
            x: 28
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            height: width
            control: card.view.icon
            early: true
        }

        Item {
            anchors { left: shield.right; right: parent.right; leftMargin: Theme.gap; rightMargin: 18 }
            y: 6
            height: parent.height - 14

            RichLabel { width: parent.width - 150; height: 36; control: card.view.name; title: true }
            RichLabel { anchors.right: parent.right; height: 36; control: card.view.cityClass; wraps: false }
            RichLabel {
                y: 34
                height: 30
                control: card.view.relation
                bold: true
                wraps: false
                color: card.view.background.visible ? card.view.background.color : Theme.darkStone
            }
            RichLabel { y: 63; width: parent.width - 48; height: 32; control: card.view.trade; wraps: false }

            Picture {
                anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 4 }
                width: 42
                height: width
                sprite: card.view.statusIcon.sprite
                tint: card.view.background.visible ? card.view.background.color : Theme.darkStone
            }
        }
    }
}
