import QtQuick
import Halcyon.Economy
import Halcyon.Ui

Panel {
    id: plaque

    required property LocationView view
    // How low the slider's reach may go: the window's foot, or the top of the buttons along it.
    required property real floor
    // How far left the plaque may stand: beside the event icons, or beside a neighbour that they pushed aside.
    required property real leftmost
    readonly property real margin: 16
    readonly property real plannedWidth: staffed ? 320 : 290
    // The centre has no slider, and its many emblems need a row of their own.
    readonly property bool staffed: view.slider.visible
    readonly property real figuresFoot: yields.y + Math.max(yields.height, staffed ? 68 : 0)

    // As wide as planned, unless a language writes long numbers: then it grows towards the middle of the map, away
    // from the window's edges and the event icons down the left.
    readonly property real plannedX: view.center.x - plannedWidth / 2
        - (view.center.x > parent.width / 2 ? width - plannedWidth : 0)
    // Where it stands before a raise.
    readonly property real plannedY: view.center.y - height / 2

    x: Math.max(plannedX, leftmost)
    // Raised where the slider's reach would end beyond the floor.
    y: Math.min(plannedY, floor - height - (staffed ? slider.height / 2 - slider.lift : 0))
    width: staffed ? Math.max(plannedWidth, 2 * margin + workers.implicitWidth + Theme.gap + yields.width) : plannedWidth
    height: figuresFoot + (staffed ? 48 : 10)
    visible: view.visible
    selected: tap.down

    PlaquePointer {
        toward: Qt.point(plaque.view.site.x - plaque.x - plaque.width / 2,
                         plaque.view.site.y - plaque.y - plaque.height / 2)
        color: plaque.edgeColor
    }

    RichLabel {
        x: plaque.margin
        y: 8
        width: (plaque.staffed ? yields.x : workers.x) - x - 4
        height: 42
        control: plaque.view.title
        title: true
    }

    RichLabel {
        id: workers
        x: plaque.staffed ? plaque.margin : parent.width - plaque.margin - width
        y: plaque.staffed ? 46 : 14
        height: 30
        control: plaque.view.population
        color: Theme.softInk
        size: 24
        bold: true
        wraps: false
    }

    Column {
        id: yields
        x: plaque.staffed ? parent.width - plaque.margin - width : (parent.width - width) / 2
        y: plaque.staffed ? 8 : 46

        Repeater {
            model: plaque.view.yields

            DistrictYield {}
        }
    }

    WorkSlider {
        id: slider

        readonly property real lift: 28

        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -lift }
        width: parent.width - 24
        height: 136
        control: plaque.view.slider
    }

    // A tap on the figures is not meant for the slider, whose reach extends below the plaque instead.
    Item {
        width: parent.width
        height: plaque.figuresFoot

        InputShield {}

        // A finger's breadth that grows upwards, leaving the slider below the figures a finger's breadth too.
        TapArea {
            id: tap
            anchors.centerIn: undefined
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            visible: control.visible
            control: plaque.view.plaque
        }
    }
}
