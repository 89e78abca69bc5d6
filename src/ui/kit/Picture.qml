import QtQuick
import Halcyon.Platform

// A sprite, sharp at the size it is given. It is not read from disk until it is first seen.
Item {
    id: picture

    property string sprite
    // Multiplies the picture's colours, so a white icon takes this one.
    property color tint: Theme.untinted
    property bool grey: false
    // Image.PreserveAspectFit, Image.PreserveAspectCrop or Image.Stretch.
    property int fillMode: Image.PreserveAspectFit
    // When given, the sprite repeats in tiles of this size.
    property size tile: Qt.size(0, 0)
    property alias mirror: image.mirror
    property alias asynchronous: image.asynchronous
    // Read while still hidden, behind the loading screen, so that the menu holding it opens without decoding.
    property bool early: false

    readonly property bool tiled: tile.width > 0 && tile.height > 0
    readonly property size wantedPixels: Qt.size(Math.round((tiled ? tile.width : width) * Viewport.density),
                                                 Math.round((tiled ? tile.height : height) * Viewport.density))

    onWantedPixelsChanged: image.follow()
    onVisibleChanged: image.follow()
    onEarlyChanged: image.follow()
    Component.onCompleted: image.follow()

    Image {
        id: image

        property size pixels: Qt.size(0, 0)
        readonly property bool sized: pixels.width > 0 && pixels.height > 0
        readonly property string options: (picture.tiled || picture.fillMode === Image.Stretch ? "&stretch" : "")
            + (picture.fillMode === Image.PreserveAspectCrop ? "&cover" : "")
            + (picture.grey ? "&grey" : "")
            + (Qt.colorEqual(picture.tint, Theme.untinted) ? "" : "&tint=" + String(picture.tint).slice(-6))

        // While its size keeps changing, the picture at hand is stretched.
        function follow() {
            if (!(picture.visible || picture.early) || pixels === picture.wantedPixels)
                return
            if (sized)
                rest.restart()
            else
                pixels = picture.wantedPixels
        }

        width: picture.width / stretch.xScale
        height: picture.height / stretch.yScale
        source: sized && picture.sprite
            ? `image://pictures/${picture.sprite}?width=${pixels.width}&height=${pixels.height}${options}` : ""
        fillMode: picture.tiled ? Image.Tile : picture.fillMode
        horizontalAlignment: picture.tiled ? Image.AlignLeft : Image.AlignHCenter
        verticalAlignment: picture.tiled ? Image.AlignTop : Image.AlignVCenter

        // Qt lays tiles out pixel for unit.
        transform: Scale {
            id: stretch

            xScale: picture.tiled && image.sized ? picture.tile.width / image.pixels.width : 1
            yScale: picture.tiled && image.sized ? picture.tile.height / image.pixels.height : 1
        }
    }

    Timer {
        id: rest

        interval: 150
        onTriggered: image.pixels = picture.wantedPixels
    }
}
