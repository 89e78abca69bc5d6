import QtQuick
import Halcyon.Economy
import Halcyon.Ui
import Halcyon.World

Column {
    id: colony

    required property ColonyInfoView view

    width: parent.width
    visible: view.visible

    Item {
        width: parent.width
        height: 108

        Column {
            anchors { left: parent.left; right: details.left }

            RichLabel { width: parent.width; height: 36; control: colony.view.title; title: true }
            RichLabel { width: parent.width; height: 30; control: colony.view.type; italic: true; wraps: false }

            Row {
                spacing: Theme.margin

                StatIcon { view: colony.view.people; height: 36 }
                StatIcon { view: colony.view.tribute; height: 36 }
            }
        }

        Medallion {
            id: details
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 72
            icon: "icons/abacus"
            selected: colony.view.resourceDetails.visible
            control: colony.view.toggleDetails
        }
    }

    Column {
        width: parent.width
        visible: colony.view.upgradeDetails.visible

        RichLabel { width: parent.width; height: 38; control: colony.view.upgradeInfo; bold: true }
        BonusRow { view: colony.view.colonyUpgrade }
        BonusRow { view: colony.view.capitalUpgrade }
    }

    Column {
        width: parent.width
        visible: colony.view.resourceDetails.visible

        RichLabel { width: parent.width; height: 32; control: colony.view.statsTitle; bold: true }
        RichLabel { width: parent.width; control: colony.view.stats }
    }
}
