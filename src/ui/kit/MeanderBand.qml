import QtQuick

// The running key, a whole number of times, along the band's longer side.
Picture {
    readonly property bool upright: height > width
    readonly property real breadth: Math.min(width, height)
    readonly property real length: Math.max(width, height)
    readonly property real pitch: breadth > 0 ? length / Math.round(length / breadth) : 0

    implicitWidth: Theme.bandWidth
    implicitHeight: Theme.bandWidth
    sprite: upright ? "ui/meander_upright" : "ui/meander"
    tile: upright ? Qt.size(breadth, pitch) : Qt.size(pitch, breadth)
}
