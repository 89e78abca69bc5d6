pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Economy
import Halcyon.Ui

// An emblem with its value. Its tooltip opens above it, clear of the finger.
Item {
    id: stat

    required property StatIconView view
    readonly property bool toRight: view.alignment === StatIconView.Right
    readonly property bool toLeft: view.alignment === StatIconView.Left

    implicitWidth: amount.x + amount.width
    implicitHeight: 40
    visible: view.visible
    z: view.tooltip.visible ? 1 : 0

    ControlPicture {
        id: emblem
        width: stat.height
        height: stat.height
        control: stat.view.icon
    }

    RichLabel {
        id: amount
        x: emblem.width + 6
        width: stat.toRight ? 40 : stat.toLeft ? 200 : implicitWidth
        height: stat.height
        control: stat.view.value
        wraps: false
        horizontalAlignment: stat.toRight ? Text.AlignRight : Text.AlignLeft
    }

    TapArea {
        visible: control.visible
        control: stat.view.button
    }

    TextPanel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: Theme.margin }
        maximumWidth: 480
        covers: true
        visible: control.visible
        control: stat.view.tooltip
    }
}
