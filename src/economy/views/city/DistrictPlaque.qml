import QtQuick
import Halcyon.Economy
import Halcyon.Ui

Panel {
    id: plaque

    required property LocationView view
    readonly property real margin: 16
    // The centre has no slider, and its many emblems need a row of their own.
    readonly property bool staffed: view.slider.visible
    readonly property real figuresFoot: yields.y + Math.max(yields.height, staffed ? 68 : 0)

    x: view.center.x - width / 2
    y: view.center.y - height / 2
    width: staffed ? 320 : 290
    height: figuresFoot + (staffed ? 48 : 10)
    visible: view.visible
    selected: tap.down

    PlaquePointer {
        toward: Qt.point(plaque.view.site.x - plaque.view.center.x, plaque.view.site.y - plaque.view.center.y)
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
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -28 }
        width: parent.width - 24
        height: 136
        control: plaque.view.slider
    }

    // A tap on the figures is not meant for the slider, whose reach extends below the plaque instead.
    Item {
        width: parent.width
        height: plaque.figuresFoot

        InputShield {}

        TapArea {
            id: tap
            visible: control.visible
            control: plaque.view.plaque
        }
    }
}
