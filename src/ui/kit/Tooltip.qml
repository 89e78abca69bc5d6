import QtQuick
import Halcyon.Ui

// Opens beside and below the finger, on the other side if there is no room, and never outside the window.
Item {
    id: tooltip

    required property TooltipView view

    anchors.fill: parent
    z: view.depth
    visible: view.visible

    TextPanel {
        readonly property real clearance: Theme.touchSize / 2
        readonly property real toLeft: tooltip.view.pointer.x - clearance - width
        readonly property real toRight: tooltip.view.pointer.x + clearance
        readonly property real lastX: tooltip.width - Theme.gap - width
        readonly property real lastY: tooltip.height - Theme.gap - height
        readonly property bool extendsRight: tooltip.view.extendsRight ? toRight <= lastX : toLeft < Theme.gap

        x: Math.max(Theme.gap, Math.min(extendsRight ? toRight : toLeft, lastX))
        y: Math.max(Theme.gap, Math.min(tooltip.view.pointer.y + clearance, lastY))
        maximumHeight: tooltip.height - 2 * Theme.gap
        covers: true
        control: tooltip.view.message
    }
}
