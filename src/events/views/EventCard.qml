import QtQuick
import Halcyon.Ui
import Halcyon.Events

// One choice of an event window: its title, what it does, and the button that chooses it.
Panel {
    id: card

    required property EventActionView view

    visible: view.visible

    Item {
        anchors { fill: parent; margins: card.padding }

        RichLabel {
            id: title

            width: parent.width
            height: 72
            control: card.view.title
            title: true
            size: Theme.captionSize
            wraps: true
            horizontalAlignment: Text.AlignHCenter
        }

        RichLabel {
            anchors { top: title.bottom; bottom: button.top; topMargin: 4; bottomMargin: Theme.gap }
            width: parent.width
            control: card.view.message
            size: Theme.bodySize
            verticalAlignment: Text.AlignTop
        }

        TextButton {
            id: button

            anchors.bottom: parent.bottom
            width: parent.width
            control: card.view.actionButton
            label: card.view.action
            wine: true
        }
    }
}
