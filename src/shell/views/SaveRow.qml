import QtQuick
import Halcyon.Ui
import Halcyon.Shell

// One save: its city and paradigm, its name over its ruler and turn, its day, and what can be done with it.
Panel {
    id: row

    required property SaveLoadItemView view

    readonly property int dateWidth: 210
    readonly property int actionWidth: 250

    height: 148
    visible: view.visible
    // The save that is yet to be made stands out from those that are.
    selected: view.pending

    ControlPicture {
        id: banner

        anchors.verticalCenter: parent.verticalCenter
        x: row.padding
        width: 104
        height: width
        control: row.view.banner
    }

    ParadigmIcon {
        id: paradigm

        anchors.verticalCenter: parent.verticalCenter
        anchors.left: banner.right
        anchors.leftMargin: Theme.gap
        width: 96
        view: row.view.paradigm
        emblem: true
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: paradigm.right
        anchors.leftMargin: Theme.margin
        anchors.right: date.left
        anchors.rightMargin: Theme.gap

        TextField {
            width: parent.width
            control: row.view.name
        }

        RichLabel {
            x: 26
            width: parent.width - x
            height: 38
            control: row.view.turn
            italic: true
            color: Theme.softInk
            wraps: false
        }
    }

    RichLabel {
        id: date

        anchors.verticalCenter: parent.verticalCenter
        anchors.right: remove.left
        anchors.rightMargin: Theme.margin
        width: row.dateWidth
        height: Theme.touchSize
        control: row.view.date
        wraps: false
        horizontalAlignment: Text.AlignHCenter
    }

    Medallion {
        id: remove

        anchors.verticalCenter: parent.verticalCenter
        anchors.right: action.left
        anchors.rightMargin: Theme.margin
        width: Theme.touchSize
        control: row.view.deleteButton
        color: Theme.wine
        icon: "icons/trash-can"
    }

    Item {
        id: action

        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: row.padding
        width: row.actionWidth
        height: Theme.touchSize

        CommandButton { anchors.fill: parent; view: row.view.loadButton; wine: true }
        CommandButton { anchors.fill: parent; view: row.view.saveButton; wine: true }
    }
}
