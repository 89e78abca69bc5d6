pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Economy
import Halcyon.Ui

// What a line gives now, and what its next level would. Taps pass through it.
Panel {
    id: panel

    required property TreeMenu menu
    required property real maximumHeight

    readonly property bool twofold: current.text !== "" && upgrade.text !== ""
    readonly property real currentHeight: current.text === "" ? 0 : current.implicitHeight
    readonly property real upgradeHeight: upgrade.text === "" ? 0 : upgrade.implicitHeight
    readonly property real margins: 2 * padding + (twofold ? 2 * Theme.gap : 0)
    // Below 1 when the texts must shrink to fit.
    readonly property real fit: Math.min(1, (maximumHeight - margins) / Math.max(1, currentHeight + upgradeHeight))

    x: menu.details.rect.x
    y: menu.details.rect.y
    width: 660
    height: margins + fit * (currentHeight + upgradeHeight)
    visible: menu.details.visible
    elevation: 14
    covers: true
    onHeightChanged: menu.details.resize(width, height)

    RichLabel {
        id: current
        x: Theme.margin
        y: panel.padding
        width: panel.width - 2 * x
        height: panel.fit * panel.currentHeight
        control: panel.menu.currentDescr
    }

    Plate {
        x: Theme.margin
        y: upgrade.y - Theme.gap
        width: current.width
        height: 2
        visible: panel.twofold
        color: Theme.clay
    }

    RichLabel {
        id: upgrade
        x: Theme.margin
        y: panel.height - panel.padding - height
        width: current.width
        height: panel.fit * panel.upgradeHeight
        control: panel.menu.upgradeDescr
    }
}
