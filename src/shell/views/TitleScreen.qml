pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Ui
import Halcyon.Shell

// The game's name, its commands, the language, the version and the links.
Item {
    id: title

    required property MainMenuView view

    visible: view.visible
    onWidthChanged: view.fitScreen(width, height)
    onHeightChanged: view.fitScreen(width, height)
    Component.onCompleted: view.fitScreen(width, height)

    // The emblem and the name side by side, below the other product's button when that stands at the top.
    Row {
        id: heading

        readonly property bool belowVantrel: title.view.vantrel.visible && title.view.vantrelAnchor.y === 1

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(belowVantrel ? 170 : Theme.margin, (parent.height - height - commands.height - 120) / 2)
        spacing: 2 * Theme.margin

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 170
            height: width

            Picture {
                anchors.fill: parent
                sprite: "ui/emblem"
            }

            // Now and then a glint runs over the emblem.
            Picture {
                id: glint

                property int triggers: title.view.gleams

                x: parent.width * 0.62
                y: parent.height * 0.08
                width: 56
                height: width
                sprite: "ui/star"
                scale: 0
                onTriggersChanged: gleam.restart()

                SequentialAnimation {
                    id: gleam

                    ParallelAnimation {
                        NumberAnimation { target: glint; property: "scale"; from: 0; to: 1; duration: 260; easing.type: Easing.OutQuad }
                        NumberAnimation { target: glint; property: "rotation"; from: 0; to: 90; duration: 700 }
                    }
                    NumberAnimation { target: glint; property: "scale"; to: 0; duration: 440; easing.type: Easing.InQuad }
                }
            }
        }

        RichLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, title.width - 170 - 4 * Theme.margin)
            height: 150
            control: title.view.title
            title: true
            capitals: true
            size: 140
            letterSpacing: 20
        }
    }

    // Over the open water of the bay, clear of the town on its headland.
    FramedPanel {
        id: commands

        x: Math.min(parent.width - width - 2 * Theme.margin, Math.max(parent.width / 2, parent.width * 0.7 - width / 2))
        anchors.top: heading.bottom
        anchors.topMargin: Theme.margin
        width: 480 + 2 * padding
        height: list.height + 2 * padding

        Column {
            id: list

            anchors.centerIn: parent
            width: 480
            spacing: Theme.gap

            CommandButton { width: parent.width; view: title.view.newGame; wine: true }
            CommandButton { width: parent.width; view: title.view.resume }
            CommandButton { width: parent.width; view: title.view.load }
            CommandButton { width: parent.width; view: title.view.settings }
            CommandButton { width: parent.width; view: title.view.credits }
            CommandButton { width: parent.width; view: title.view.quit }
        }
    }

    Pressable {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        width: 132
        height: Theme.touchSize
        control: title.view.languageFlag

        Plate {
            anchors.fill: parent
            color: Theme.ivory
            edgeWidth: 2.5
            edgeColor: Theme.ink
            inlayColor: Theme.gold
            inlayWidth: 1.5
            elevation: 4
        }

        ControlPicture {
            anchors.fill: parent
            anchors.margins: 14
            control: title.view.flag
            fillMode: Image.Stretch
        }
    }

    // Placed like the other product's button of a screen whose y runs upwards.
    CommandButton {
        readonly property point anchor: title.view.vantrelAnchor
        readonly property point pivot: title.view.vantrelPivot
        readonly property point offset: title.view.vantrelPosition

        x: anchor.x * title.width + offset.x - pivot.x * width
        y: (1 - anchor.y) * title.height - offset.y - (1 - pivot.y) * height
        width: 400
        view: title.view.vantrel
    }

    Plate {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        width: version.implicitWidth + 2 * Theme.margin
        height: 52
        color: Theme.ivory
        edgeWidth: 2
        inlayWidth: 0

        RichLabel {
            id: version

            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            control: title.view.versionText
            color: Theme.softInk
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        spacing: Theme.gap

        Repeater {
            model: title.view.links.links

            delegate: CommandButton {}
        }
    }
}
