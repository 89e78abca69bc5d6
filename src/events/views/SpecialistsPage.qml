pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Ui
import Halcyon.Events

// The five kinds of specialist above, retraining and hiring below.
Item {
    id: page

    required property OverviewSpecialistOption view
    readonly property real cardsHeight: Math.min(330, height * 0.45)

    anchors.fill: parent
    visible: view.visible

    component Heading: RichLabel {
        height: 44
        title: true
        capitals: true
        letterSpacing: 2
        size: Theme.bodySize + 2
        color: Theme.wine
    }
    component Caption: RichLabel {
        height: 36
        bold: true
    }

    Row {
        id: cards

        width: parent.width
        spacing: Theme.margin

        Repeater {
            model: page.view.specialists

            SpecialistItem {
                width: (cards.width - 4 * Theme.margin) / 5
                height: page.cardsHeight
            }
        }
    }

    Item {
        id: retrain

        anchors { top: cards.bottom; topMargin: Theme.margin; bottom: parent.bottom }
        width: (parent.width - Theme.margin) / 2

        Column {
            id: retrainChoice

            spacing: 6

            Heading { width: retrain.width; control: page.view.retrainTitle }
            Caption { width: 500; control: page.view.retrainFrom }
            SpecialistChoice { view: page.view.retrainFromGroup }
            Caption { width: 500; control: page.view.retrainTo }
            SpecialistChoice { view: page.view.retrainToGroup }
        }

        OptionCard {
            anchors { left: retrainChoice.right; leftMargin: Theme.margin; right: parent.right; top: parent.top; topMargin: 50; bottom: parent.bottom }
            view: page.view.retrainOption
            icon: "icons/public-speaker"
        }
    }

    Item {
        id: hire

        anchors { left: retrain.right; leftMargin: Theme.margin; right: parent.right; top: retrain.top; bottom: parent.bottom }

        Column {
            id: hireChoice

            spacing: 6

            Heading { width: hire.width; control: page.view.hireTitle }
            Caption { width: 500; control: page.view.hireSelect }
            SpecialistChoice { view: page.view.hireGroup }
        }

        OptionCard {
            anchors { left: hireChoice.right; leftMargin: Theme.margin; right: parent.right; top: parent.top; topMargin: 50; bottom: parent.bottom }
            view: page.view.hireOption
            icon: "icons/pay-money"
        }
    }
}
