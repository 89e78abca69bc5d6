pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Economy
import Halcyon.Ui

// One line of a tree. Its border, its paper and the mark under its stars all tell how it stands.
Pressable {
    id: card

    required property TreeCell view
    required property string coin
    required property real pulseScale

    readonly property bool ready: view.standing === TreeCell.Ready
    readonly property bool done: view.standing === TreeCell.Done
    readonly property bool locked: view.standing === TreeCell.Locked
    readonly property bool dull: view.card.grey
    readonly property bool pulsing: visible && (ready || view.marked)
    readonly property color paper: {
        if (done)
            return Theme.ink
        if (dull)
            return Qt.tint(Theme.parchment, Qt.alpha(Theme.stone, 0.25))
        return locked ? Theme.parchment : Theme.ivory
    }
    readonly property color edge: {
        if (view.marked)
            return Theme.wine
        if (locked)
            return dull ? Theme.stone : Theme.umber
        return done ? Theme.ink : ready ? Theme.good : Theme.olive
    }

    x: view.rect.x
    y: view.rect.y
    width: view.rect.width
    height: view.rect.height
    control: view.button

    Plate {
        id: halo

        anchors.fill: parent
        anchors.margins: -2
        radius: 9
        visible: card.pulsing
        color: card.view.marked ? Theme.wine : Theme.good
        scale: 1 + pulse.beat * (card.pulseScale - 1)
        // A line ready to take lights up as it swells; the marked one stands in its full colour.
        opacity: card.view.marked ? 1 : 0.45 + 0.4 * pulse.beat

        Behavior on color {
            ColorAnimation { duration: Theme.recolour; easing.type: Easing.OutQuad }
        }

        Pulse {
            id: pulse

            running: card.pulsing
        }
    }

    Plate {
        anchors.fill: parent
        color: card.shade(card.paper)
        footColor: card.ready ? Qt.tint(color, Qt.alpha(Theme.lightGood, 0.75)) : color
        edgeWidth: card.view.marked || card.ready ? 4 : 2
        edgeColor: card.edge
        inlayColor: card.done || card.view.marked ? Theme.gold : Theme.clay
        inlayWidth: card.view.marked ? 2.5 : card.locked ? 0 : 1.2
        inlayInset: 6
        elevation: card.dull ? 0 : 4

        Behavior on edgeColor {
            ColorAnimation { duration: Theme.recolour; easing.type: Easing.OutQuad }
        }
    }

    TreeEmblem {
        id: emblem
        x: 14
        y: 12
        width: card.height - 52
        height: width
        view: card.view
        opacity: card.dull ? 0.6 : 1
    }

    Item {
        anchors { left: emblem.right; right: parent.right; rightMargin: 8; verticalCenter: emblem.verticalCenter }
        height: 68

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            Repeater {
                model: card.view.stars

                TreeStar {}
            }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 2

            Picture {
                width: 30
                height: 30
                sprite: card.done ? "icons/check-mark" : card.locked ? "icons/padlock" : card.coin
                tint: card.done ? Theme.lightGood : card.locked ? Theme.darkStone : Theme.untinted
            }

            RichLabel {
                height: 30
                control: card.view.price
                bold: true
                wraps: false
                color: card.ready ? Theme.good : Theme.bad
            }
        }
    }

    RichLabel {
        anchors { left: parent.left; right: parent.right; top: emblem.bottom; bottom: parent.bottom }
        anchors { margins: 9; topMargin: 0; bottomMargin: 6 }
        control: card.view.name
        title: true
        bold: !card.dull
        size: Theme.bodySize
        color: card.done ? Theme.lightGold : card.dull ? Theme.darkStone : Theme.ink
        horizontalAlignment: Text.AlignHCenter
    }
}
