import QtQuick
import Halcyon.Ui

// A paradigm's medallion. While it is chosen a gold ring swells about it; its tooltip opens above it.
Item {
    id: paradigm

    required property ParadigmIconView view
    // A paradigm on a row of a list is only an emblem, and shows no ring.
    property bool emblem: false

    visible: view.visible
    implicitWidth: 128
    implicitHeight: width

    Disc {
        id: ring

        anchors.centerIn: parent
        width: parent.width + 22
        visible: paradigm.view.border.visible
        color: Theme.clear
        edgeWidth: 5
        edgeColor: Theme.wine

        scale: 1 + swell.beat * (paradigm.view.blinkScale - 1)

        Pulse {
            id: swell

            running: ring.visible && paradigm.view.blinkScale !== 1
        }
    }

    Medallion {
        anchors.fill: parent
        control: paradigm.emblem ? null : paradigm.view.button
        icon: paradigm.view.icon.sprite
        ground: paradigm.view.background.sprite
        color: Theme.sea
        grey: false
        selected: paradigm.view.border.visible
    }

    Panel {
        anchors.bottom: parent.top
        anchors.bottomMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        width: 560
        height: tip.implicitHeight + 2 * padding
        visible: paradigm.view.tooltipRoot.visible
        z: 1
        covers: true

        Column {
            id: tip

            x: parent.padding
            y: parent.padding
            width: parent.width - 2 * parent.padding
            spacing: Theme.gap

            RichLabel {
                width: parent.width
                height: implicitHeight
                control: paradigm.view.tooltipTitle
                title: true
                size: Theme.captionSize
            }
            RichLabel {
                width: parent.width
                height: implicitHeight
                control: paradigm.view.tooltipText
            }
        }
    }
}
