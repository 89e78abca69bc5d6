pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Platform
import Halcyon.Ui
import Halcyon.Shell

Item {
    id: window

    required property SaveLoadView view

    anchors.fill: parent
    z: view.depth
    visible: view.visible

    InputShield {
        veiled: true
    }

    FramedPanel {
        id: panel

        anchors.centerIn: parent
        width: Math.min(1640, parent.width - 2 * Theme.margin)
        height: Math.min(980, parent.height - 2 * Theme.margin)

        RichLabel {
            id: title

            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.padding - Theme.gap
            width: parent.width - 2 * (panel.padding + Theme.touchSize + Theme.gap)
            height: Theme.touchSize
            control: window.view.title
            title: true
            capitals: true
            letterSpacing: 3
            size: Theme.titleSize
            horizontalAlignment: Text.AlignHCenter
        }

        CloseButton {
            anchors.right: parent.right
            anchors.rightMargin: panel.padding - Theme.gap
            y: title.y
            control: window.view.closeButton
        }

        ListView {
            id: list

            // The view keeps where the list stands, from 1 at the top to 0 at the foot: the list follows it, and tells
            // it where a finger has taken it.
            readonly property real hidden: Math.max(0, contentHeight - height)
            readonly property real wanted: originY + (1 - window.view.scroll.value) * hidden
            readonly property bool touched: moving || dragging || flicking

            function follow() {
                if (!touched)
                    contentY = wanted
            }

            x: panel.padding
            anchors.top: title.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: footer.visible ? footer.top : parent.bottom
            anchors.bottomMargin: footer.visible ? Theme.gap : panel.padding
            width: parent.width - 2 * panel.padding
            clip: true
            spacing: Theme.gap
            interactive: hidden > 0
            boundsBehavior: Flickable.StopAtBounds
            model: window.view.itemsRoot

            onWantedChanged: follow()
            onTouchedChanged: follow()
            onContentYChanged: {
                if (touched && hidden > 0)
                    window.view.scroll.drag(1 - (contentY - originY) / hidden)
            }

            delegate: SaveRow {
                width: list.width - bar.width - Theme.gap
            }
        }

        MouseArea {
            id: bar

            readonly property SliderControl control: window.view.scrollSlider
            readonly property real range: control.maximum - control.minimum
            readonly property real travel: height - thumb.height

            function pull(y: real) {
                const share = Math.max(0, Math.min(1, (y - thumb.height / 2) / travel))
                control.drag(control.maximum - share * range)
            }

            anchors.right: list.right
            anchors.top: list.top
            anchors.bottom: list.bottom
            // Drawn in the middle of a finger's breadth.
            width: Theme.touchSize
            visible: list.hidden > 0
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
                y: bar.range > 0 ? bar.travel * (bar.control.maximum - bar.control.value) / bar.range : 0
                width: 16
                height: Math.max(Theme.touchSize, bar.height * list.visibleArea.heightRatio)
                radius: width / 2
                color: bar.pressed ? Theme.lightGold : Theme.gold
                edgeWidth: 2
            }
        }

        Row {
            id: footer

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: panel.padding - Theme.gap
            spacing: Theme.margin
            visible: window.view.backButton.visible || window.view.newGameButton.visible

            CommandButton { width: 360; view: window.view.backButton }
            CommandButton { width: 360; view: window.view.newGameButton; wine: true }
        }
    }
}
