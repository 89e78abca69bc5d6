import QtQuick
import Halcyon.Platform

// Feeds a button the pointer. It covers its parent, and more if that is too small for a finger.
MouseArea {
    property ButtonControl control

    readonly property bool usable: !control || control.interactable
    // What to draw: neither is ever true of a disabled button.
    readonly property bool down: containsPress && usable
    readonly property bool hovered: containsMouse && usable && Viewport.hovers

    anchors.centerIn: parent
    width: Math.max(parent.width, Theme.touchSize)
    height: Math.max(parent.height, Theme.touchSize)
    enabled: control !== null
    hoverEnabled: Viewport.hovers

    onEntered: control?.enter()
    onExited: control?.exit()
    onPressed: control.press()
    onClicked: control?.click()
}
