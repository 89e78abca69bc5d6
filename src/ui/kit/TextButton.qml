import QtQuick
import Halcyon.Platform

// A button of ink, or of wine for the chief action of a screen.
Pressable {
    id: button

    property LabelControl label
    property alias text: caption.text
    property alias size: caption.size
    property bool wine: false

    implicitWidth: Math.max(280, caption.implicitWidth + 2 * caption.anchors.leftMargin)
    implicitHeight: Theme.touchSize

    Plate {
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        color: button.shade(button.selected ? Theme.gold : button.wine ? Theme.wine : Theme.ink)
        footColor: Qt.darker(color, 1.12)
        edgeWidth: 2
        edgeColor: button.usable ? Theme.ink : Theme.darkStone
        inlayColor: button.selected ? Theme.ink : Theme.gold
        inlayWidth: !button.usable ? 0 : button.selected ? 3 : 1.5
        inlayInset: 6
        elevation: button.usable && !button.down ? 4 : 0
    }

    RichLabel {
        id: caption

        anchors.fill: parent
        anchors.margins: 18
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        control: button.label
        title: true
        wraps: true
        letterSpacing: 1
        color: !button.usable ? Theme.softInk : button.selected ? Theme.ink : Theme.ivory
        horizontalAlignment: Text.AlignHCenter
    }
}
