import QtQuick
import Halcyon.Ui
import Halcyon.Events

// The two shields face each other over the painting, and what the fight would bring stands between them.
EventSheet {
    id: battle

    required property EventBattleView battleView

    view: battleView
    sheetWidth: 1500
    paintingHeight: 262
    messageHeight: 96
    bodyHeight: sides.height + Theme.gap + 320

    overPainting: [
        Shield { anchors.left: parent.left; sprite: battle.battleView.shield1.sprite },
        Shield { anchors.right: parent.right; sprite: battle.battleView.shield2.sprite; mirror: true },
        Panel {
            anchors.centerIn: parent
            width: Math.min(620, parent.width - 2 * 260)
            height: 120

            RichLabel {
                anchors { fill: parent; margins: parent.padding }
                control: battle.battleView.result
                size: 28
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
    ]

    component Shield: Picture {
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 24
        width: 210
        height: width
    }

    component Side: Column {
        property alias army: name.control
        property alias power: strength.control
        property int alignment: Text.AlignLeft

        width: 420
        spacing: 2

        RichLabel { id: name; width: parent.width; height: 44; title: true; size: Theme.captionSize; wraps: false; horizontalAlignment: parent.alignment }
        RichLabel { id: strength; width: parent.width; height: 76; horizontalAlignment: parent.alignment }
    }

    Item {
        id: sides

        width: parent.width
        height: 122

        Side { anchors.left: parent.left; army: battle.battleView.army1; power: battle.battleView.power1 }

        RichLabel {
            anchors.centerIn: parent
            width: parent.width - 2 * 440
            height: 44
            control: battle.battleView.duration
            italic: true
            horizontalAlignment: Text.AlignHCenter
        }

        Side {
            anchors.right: parent.right
            army: battle.battleView.army2
            power: battle.battleView.power2
            alignment: Text.AlignRight
        }
    }

    Row {
        anchors { top: sides.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        height: 320
        spacing: 24

        EventCard { width: (sides.width - 24) / 2; height: parent.height; view: battle.battleView.fight }
        EventCard { width: (sides.width - 24) / 2; height: parent.height; view: battle.battleView.yield }
    }
}
