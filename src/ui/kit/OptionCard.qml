import QtQuick
import Halcyon.Platform
import Halcyon.Ui

Panel {
    id: card

    required property CityOptionView view
    property string icon
    // A line under the reward, where the card has more to say.
    property LabelControl note

    component Heading: RichLabel {
        height: 40
        title: true
        capitals: true
        letterSpacing: 2
        size: Theme.bodySize
        color: Theme.umber
    }

    Picture {
        anchors { right: parent.right; top: parent.top; margins: card.padding + 2 }
        width: 44
        height: width
        sprite: card.icon
        tint: Theme.clay
        early: true
    }

    Item {
        anchors { fill: parent; margins: card.padding + 4 }

        Heading { id: rewardTitle; control: card.view.rewardTitle }

        RichLabel {
            anchors { top: rewardTitle.bottom; bottom: note.top; topMargin: 6 }
            width: parent.width
            control: card.view.rewardText
            size: 28
            verticalAlignment: Text.AlignTop
        }

        RichLabel {
            id: note
            anchors.bottom: conditionTitle.top
            width: parent.width
            height: card.note ? 36 : 0
            control: card.note
            italic: true
            wraps: false
            color: Theme.softInk
        }

        Heading { id: conditionTitle; anchors.bottom: condition.top; control: card.view.conditionTitle }

        RichLabel {
            id: condition
            anchors { bottom: action.top; bottomMargin: 4 }
            width: parent.width
            height: card.height > 420 ? 84 : 44
            control: card.view.conditionText
            size: 28
            verticalAlignment: Text.AlignTop
        }

        TextButton {
            id: action
            anchors.bottom: parent.bottom
            width: parent.width
            control: card.view.button
            label: card.view.actionTitle
        }
    }
}
