import QtQuick
import Halcyon.Economy
import Halcyon.Ui

Panel {
    id: plaque

    required property LocationView view
    readonly property real margin: 18

    x: view.center.x - width / 2
    y: view.center.y - height / 2
    width: 320
    height: view.slider.visible ? 140 : 96
    visible: view.visible
    selected: tap.down

    RichLabel {
        anchors { left: parent.left; leftMargin: plaque.margin; right: workers.left; rightMargin: 8 }
        y: 10
        height: 38
        control: plaque.view.title
        title: true
    }

    RichLabel {
        id: workers
        anchors { right: parent.right; rightMargin: plaque.margin }
        y: 10
        height: 38
        control: plaque.view.population
        color: Theme.softInk
        bold: true
        wraps: false
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 45
        spacing: 16

        Repeater {
            model: plaque.view.yields

            DistrictYield {}
        }
    }

    WorkSlider {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -32 }
        width: parent.width - 24
        height: 128
        control: plaque.view.slider
    }

    // A tap on the figures is not meant for the slider, whose reach extends below the plaque instead.
    Item {
        width: parent.width
        height: 84

        InputShield {}

        TapArea {
            id: tap
            visible: control.visible
            control: plaque.view.plaque
        }
    }
}
