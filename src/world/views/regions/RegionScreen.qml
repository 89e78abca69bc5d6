pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Economy
import Halcyon.Platform
import Halcyon.Ui
import Halcyon.World

// The map fills the window; the panel stands at its right, between the top bar and End turn.
Item {
    id: screen

    required property RegionMenu view
    // The map is drawn over the city.
    readonly property bool covers: true

    z: view.depth
    visible: view.visible

    InputShield {}

    Item {
        anchors.centerIn: parent
        width: 1920
        height: 1080

        ControlPicture {
            anchors.centerIn: parent
            width: 2560
            height: 1440
            control: screen.view.map
            early: true
        }

        Item { Repeater { model: screen.view.animations; MapSprite {} } }
        Item { Repeater { model: screen.view.regions; RegionFog {} } }
        Item { Repeater { model: screen.view.regions; RegionMarks {} } }

        MouseArea {
            property ButtonControl touched
            property ButtonControl beneath

            anchors.fill: parent
            hoverEnabled: Viewport.hovers

            onPositionChanged: mouse => { if (Viewport.hovers) beneath = screen.view.buttonAt(mouse.x, mouse.y) }
            onBeneathChanged: beneath?.enter()
            onPressed: mouse => {
                touched = screen.view.buttonAt(mouse.x, mouse.y)
                touched?.press()
            }
            onClicked: mouse => { if (touched === screen.view.buttonAt(mouse.x, mouse.y)) touched?.click() }
        }
    }

    FramedPanel {
        id: panel

        readonly property int inset: band + 18

        anchors { right: parent.right; top: parent.top; topMargin: Theme.hudTop }
        width: 480
        height: Math.min(900, parent.height - y - 140)
        band: Theme.bandWidth

        RichLabel {
            x: panel.inset
            y: panel.band + 14
            height: 40
            control: screen.view.title
            title: true
            capitals: true
            letterSpacing: 4
            size: Theme.bodySize
            color: Theme.wine
        }

        CloseButton {
            anchors { right: parent.right; top: parent.top; margins: panel.band + 4 }
            width: 60
            control: screen.view.close
        }

        RegionInfo {
            anchors { fill: parent; margins: panel.inset; topMargin: panel.band + 58; bottomMargin: panel.band + 12 }
            view: screen.view.info
        }
    }
}
