import QtQuick
import Halcyon.Ui
import Halcyon.Events

EventSheet {
    id: outcome

    required property EventBattleResultView resultView

    view: resultView
    sheetWidth: 1320
    paintingHeight: 250
    messageHeight: 0
    bodyHeight: 84 + Theme.gap + outcomeText.height

    overPainting: [
        Shield { anchors.left: parent.left; sprite: outcome.resultView.shield1.sprite },
        Shield { anchors.right: parent.right; sprite: outcome.resultView.shield2.sprite; mirror: true }
    ]

    component Shield: Picture {
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 24
        width: 210
        height: width
    }

    RichLabel {
        id: attacker

        width: 360
        height: 84
        control: outcome.resultView.army1
        size: Theme.captionSize
    }

    RichLabel {
        anchors.right: parent.right
        width: 360
        height: 84
        control: outcome.resultView.army2
        size: Theme.captionSize
        horizontalAlignment: Text.AlignRight
    }

    RichLabel {
        id: outcomeText

        anchors { top: attacker.bottom; topMargin: Theme.gap }
        width: parent.width
        // A short text leaves no hole under it.
        height: Math.min(200, Math.max(Theme.touchSize, implicitHeight))
        control: outcome.resultView.result
        size: 28
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
    }
}
