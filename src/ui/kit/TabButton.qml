import QtQuick
import Halcyon.Ui
import Halcyon.Platform

// A tab with an icon, a caption or both. The open one is of wine and points at its page below.
Pressable {
    id: tab

    required property TabButtonView view
    property string icon
    property LabelControl label

    readonly property color ink: view.locked ? Theme.darkStone : Theme.ivory

    control: view.button
    selected: view.pressed && !view.locked
    implicitWidth: Math.max(112, contents.implicitWidth + 2 * Theme.margin)
    implicitHeight: Theme.touchSize

    Plate {
        x: (parent.width - width) / 2
        y: parent.height - height + 3
        width: 22
        height: width
        rotation: 45
        radius: 0
        visible: tab.selected
        color: Theme.ink
    }

    Plate {
        anchors.fill: parent
        anchors.topMargin: tab.selected ? 0 : 8
        anchors.bottomMargin: 6
        color: tab.shade(tab.selected ? Theme.wine : Theme.ink)
        edgeWidth: 2
        edgeColor: tab.usable ? Theme.ink : Theme.darkStone
        inlayColor: tab.selected ? Theme.gold : Theme.umber
        inlayWidth: !tab.usable ? 0 : tab.selected ? 2.5 : 1.5

        Row {
            id: contents

            anchors.centerIn: parent
            spacing: Theme.gap

            Picture {
                width: 48
                height: width
                visible: sprite !== ""
                sprite: tab.view.locked ? "icons/padlock" : tab.icon
                tint: tab.ink
            }

            RichLabel {
                height: 48
                visible: tab.label !== null
                control: tab.label
                title: true
                color: tab.ink
            }
        }

        Badge {
            x: parent.width - width + 8
            y: -12
            control: tab.view.counter
            pale: tab.selected
        }
    }
}
