import QtQuick
import Halcyon.Ui
import Halcyon.Shell

Pressable {
    id: button

    required property HudView view

    width: 382
    height: 120
    control: view.endTurn.button

    Plate {
        anchors.fill: parent
        anchors.margins: 4
        anchors.leftMargin: 52
        color: Theme.touched(Theme.wine, button.down, button.hovered)
        radius: Theme.radius
        edgeColor: Theme.ink
        edgeWidth: 3
        inlayColor: Theme.gold
        inlayWidth: 2
        inlayInset: 6
        elevation: 6
    }

    Medallion {
        id: hourglass

        width: parent.height
        icon: "icons/hourglass"
    }

    Column {
        anchors.left: hourglass.right
        anchors.right: parent.right
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter

        RichLabel {
            width: parent.width
            control: button.view.endTurn.title
            title: true
            size: Theme.headingSize
            color: Theme.ivory
            horizontalAlignment: Text.AlignHCenter
        }

        RichLabel {
            width: parent.width
            control: button.view.endTurnValue
            bold: true
            wraps: false
            size: 28
            letterSpacing: 2
            color: Theme.lightGold
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
