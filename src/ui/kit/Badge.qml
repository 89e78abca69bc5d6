import QtQuick
import Halcyon.Platform

// A small number on the shoulder of something: ivory on wine, or ink on ivory when pale.
Plate {
    id: badge

    property LabelControl control
    property alias text: number.text
    property bool pale: false

    visible: !control || control.visible
    implicitWidth: Math.max(height, number.implicitWidth + 18)
    implicitHeight: 40
    radius: height / 2
    color: pale ? Theme.ivory : Theme.wine
    edgeColor: number.color
    edgeWidth: 2
    elevation: 2

    RichLabel {
        id: number

        anchors.centerIn: parent
        control: badge.control
        bold: true
        wraps: false
        color: badge.pale ? Theme.ink : Theme.ivory
    }
}
