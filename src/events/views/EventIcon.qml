import QtQuick
import Halcyon.Ui
import Halcyon.Events

// The round badge of a running event. Its ground slides in from beyond the screen's edge as the event starts.
Item {
    id: icon

    required property EventIconView view
    readonly property int size: Theme.eventIconSize
    readonly property int spacing: Theme.gap
    // How many stand one below the other before the next column begins.
    readonly property int perColumn: Theme.eventIconsPerColumn

    x: Math.floor(view.slot / perColumn) * (size + spacing)
    y: view.slot % perColumn * (size + spacing)
    width: size
    height: size
    visible: view.visible

    Behavior on x {
        NumberAnimation { duration: 400; easing.type: Easing.OutCubic }
    }
    Behavior on y {
        NumberAnimation { duration: 400; easing.type: Easing.OutCubic }
    }

    function slideIn() {
        arrival.stop()
        ground.x = -icon.x - 2 * icon.width
        arrival.start()
    }

    // The view tells every change at once; only a new arrival slides.
    readonly property int arrivals: view.arrivals

    onArrivalsChanged: slideIn()
    Component.onCompleted: if (arrivals > 0) slideIn()

    Item {
        id: ground

        width: icon.width
        height: icon.height

        Disc {
            width: parent.width
            color: Theme.ink
            edgeColor: Theme.gold
            edgeWidth: 3
            elevation: icon.view.look === 2 ? 0 : 5
        }

        Picture {
            anchors.fill: parent
            anchors.margins: 5
            sprite: icon.view.background.sprite
        }
    }

    NumberAnimation {
        id: arrival

        target: ground
        property: "x"
        to: 0
        duration: 3000
        easing.type: Easing.OutElastic
        easing.amplitude: 1.3
        onFinished: ground.x = 0
    }

    Picture {
        anchors.centerIn: parent
        width: parent.width * 0.6
        height: width
        sprite: icon.view.icon.sprite
    }

    // The hover and press looks.
    Disc {
        width: parent.width
        visible: icon.view.look !== 0
        color: icon.view.look === 2 ? Theme.ink : Theme.ivory
        opacity: 0.25
        edgeWidth: 0
        elevation: 0
    }

    Badge {
        anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
        control: icon.view.duration
        visible: icon.view.foreground.visible
    }

    TapArea {
        control: icon.view.button
    }
}
