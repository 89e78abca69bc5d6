import QtQuick

// A tip that stands out from under its parent, on the edge that faces a place.
Rectangle {
    // The place, measured from the parent's centre.
    required property point toward

    readonly property real cornerRoom: 28
    readonly property bool sideways: Math.abs(toward.x) - parent.width / 2 > Math.abs(toward.y) - parent.height / 2

    function along(length: real, offset: real, onEdge: bool): real {
        if (onEdge)
            return offset < 0 ? 0 : length
        return Math.max(cornerRoom, Math.min(length / 2 + offset, length - cornerRoom))
    }

    x: along(parent.width, toward.x, sideways) - width / 2
    y: along(parent.height, toward.y, !sideways) - height / 2
    z: -1
    width: 22
    height: width
    rotation: 45
    antialiasing: true
}
