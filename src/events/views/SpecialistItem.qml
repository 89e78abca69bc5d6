import QtQuick
import Halcyon.Ui
import Halcyon.Events

// A kind of specialist on its plaque: how many, what they do, and when the next one comes.
Panel {
    id: card

    required property SpecialistItemView view

    Medallion {
        id: emblem

        x: card.padding
        y: card.padding
        width: 80
        icon: card.view.icon.statIcon.sprite
        color: card.view.icon.background.color
    }

    RichLabel {
        anchors { left: emblem.right; leftMargin: Theme.gap; right: parent.right; rightMargin: card.padding }
        y: card.padding
        height: 80
        control: card.view.title
        title: true
        size: Theme.bodySize + 2
    }

    RichLabel {
        anchors { left: parent.left; right: parent.right; margins: card.padding; top: emblem.bottom; topMargin: Theme.gap }
        height: card.height - emblem.height - amount.height - 2 * card.padding - 2 * Theme.gap
        control: card.view.descr
        verticalAlignment: Text.AlignTop
    }

    RichLabel {
        id: amount

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: card.padding }
        height: 72
        control: card.view.amount
        italic: true
        verticalAlignment: Text.AlignBottom
    }
}
