import QtQuick

// Shows how far a Flickable has scrolled, and can be dragged to scroll it. It is drawn in the middle of its reach,
// which is a finger's breadth.
MouseArea {
    id: bar

    required property Flickable flickable

    readonly property real hidden: flickable.contentHeight - flickable.height
    readonly property real travel: height - thumb.height

    function pull(y: real) {
        const share = Math.max(0, Math.min(1, (y - thumb.height / 2) / travel))
        flickable.contentY = flickable.originY + share * hidden
    }

    width: Theme.touchSize
    visible: hidden > 0
    preventStealing: true
    onPressed: mouse => pull(mouse.y)
    onPositionChanged: mouse => pull(mouse.y)

    Plate {
        anchors.horizontalCenter: thumb.horizontalCenter
        width: 6
        height: parent.height
        color: Theme.track
    }

    Plate {
        id: thumb

        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.hidden > 0 ? bar.travel * (bar.flickable.contentY - bar.flickable.originY) / bar.hidden : 0
        width: 16
        height: Math.max(Theme.touchSize, bar.height * bar.flickable.visibleArea.heightRatio)
        radius: width / 2
        color: bar.pressed ? Theme.lightGold : Theme.gold
        edgeWidth: 2
    }
}
