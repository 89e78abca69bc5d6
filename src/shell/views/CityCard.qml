import QtQuick
import Halcyon.Ui
import Halcyon.Shell

// A home city's card: the chosen one stands larger in the middle.
Pressable {
    id: card

    required property CitySetupView view

    control: view.button
    selected: view.selected

    Panel {
        anchors.fill: parent
        selected: card.selected
    }

    ControlPicture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.padding + Theme.gap
        width: parent.width - 2 * Theme.margin
        height: parent.height - 2 * Theme.gap - nameLabel.height - 2 * Theme.margin
        control: card.view.icon
        opacity: card.selected ? 1 : 0.8
    }

    RichLabel {
        id: nameLabel

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        x: Theme.gap
        width: parent.width - 2 * Theme.gap
        height: 56
        control: card.view.title
        title: true
        capitals: true
        size: card.selected ? Theme.headingSize : Theme.captionSize
        letterSpacing: 3
        horizontalAlignment: Text.AlignHCenter
    }

    readonly property int padding: Theme.margin
}
