import QtQuick
import Halcyon.Economy
import Halcyon.Ui
import Halcyon.World

Item {
    id: info

    required property RegionInfoView view
    // The colony's stats take the room of the region's own bonuses.
    readonly property bool crowded: view.colony.resourceDetails.visible

    Column {
        width: parent.width

        RichLabel {
            width: parent.width
            height: 50
            control: info.view.title
            title: true
            capitals: true
            size: Theme.headingSize
        }

        Item {
            width: parent.width
            height: 34

            RichLabel {
                anchors { left: parent.left; right: status.left; rightMargin: Theme.gap }
                height: parent.height
                control: info.view.landscape
                italic: true
                wraps: false
                color: Theme.softInk
            }
            RichLabel { id: status; anchors.right: parent.right; height: parent.height; control: info.view.status; wraps: false }
        }

        Column {
            width: parent.width
            visible: info.view.rewards.visible && !info.crowded

            Rule {}
            RichLabel { width: parent.width; height: 38; control: info.view.rewards; bold: true }
            BonusRow { view: info.view.capitalBonus }
            BonusRow { view: info.view.colonyBonus }
        }

        Rule {}
        RichLabel { width: parent.width; control: info.view.canColonize }
        RichLabel { width: parent.width; control: info.view.settlements }
        ColonyInfo { view: info.view.colony }
    }

    Item {
        // The emblems' reach, a finger's breadth about their middle, ends above the button.
        anchors { bottom: action.top; bottomMargin: (Theme.touchSize - height) / 2 }
        width: parent.width
        height: 44

        Row {
            spacing: 36

            StatIcon { view: info.view.scouts }
            StatIcon { view: info.view.settlers }
        }

        RichLabel { anchors.right: parent.right; height: 40; control: info.view.requirement; wraps: false }
    }

    TextButton {
        id: action
        anchors.bottom: parent.bottom
        width: parent.width
        control: info.view.action
        label: info.view.actionTitle
        wine: true
    }
}
