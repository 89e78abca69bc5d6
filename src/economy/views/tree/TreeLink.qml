pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Economy
import Halcyon.Ui

// The line that leads to a cell. It is dull until the way is open.
Plate {
    required property TreeCell view
    readonly property rect run: view.link.rect
    // It runs on under the cards, so that a slanting line shows no corners.
    readonly property real overlap: 4

    x: run.x + (run.width - width) / 2
    y: run.y + (run.height - height) / 2
    width: Math.hypot(run.width, run.height) + 2 * overlap
    height: 6
    rotation: Math.atan2(run.height, run.width) * 180 / Math.PI
    visible: view.link.visible
    color: view.card.grey ? Theme.stone : Theme.clay
}
