import QtQuick
import Halcyon.Platform

// A box to tick, with its caption beside it.
Item {
    id: toggle

    required property ToggleControl control
    property LabelControl label

    visible: control.visible
    implicitWidth: label ? caption.anchors.leftMargin + caption.implicitWidth : Theme.touchSize
    implicitHeight: Theme.touchSize

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        x: (Theme.touchSize - width) / 2
        width: 52
        height: width
        scale: tap.down ? 1 - Theme.pressDepth / width : 1
        color: tap.usable ? Theme.touched(Theme.ivory, tap.down, tap.hovered) : Theme.stone
        edgeWidth: 2.5
        edgeColor: tap.usable ? Theme.ink : Theme.darkStone
        inlayColor: Theme.clay
        inlayWidth: tap.usable ? 1.2 : 0
        elevation: tap.usable ? 3 : 0

        Picture {
            anchors.fill: parent
            anchors.margins: 8
            visible: toggle.control.on
            sprite: "icons/check-mark"
            tint: tap.usable ? Theme.wine : Theme.darkStone
        }
    }

    RichLabel {
        id: caption

        anchors.fill: parent
        anchors.leftMargin: Theme.touchSize
        control: toggle.label
        size: Theme.captionSize
        color: tap.usable ? Theme.ink : Theme.darkStone
    }

    TapArea {
        id: tap

        control: toggle.control
    }
}
