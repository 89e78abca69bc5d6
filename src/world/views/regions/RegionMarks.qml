pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Economy
import Halcyon.Ui
import Halcyon.World

// What lies over the clouds: a region's border while it is selected, its name and its cities.
Item {
    id: marks

    required property RegionView view

    z: view.standing === RegionView.Marked ? -1 : 0

    Repeater {
        model: marks.view.glow

        Picture {
            required property MapObjectView view

            x: view.bounds.x
            y: view.bounds.y
            width: view.bounds.width
            height: view.bounds.height
            visible: view.visible
            sprite: view.visible ? view.image.sprite : ""
            tint: Theme.gold
        }
    }

    MapName {
        id: name

        x: marks.view.nameCenter.x
        y: marks.view.nameCenter.y
        control: marks.view.name
        size: Theme.bodySize
        capitals: true
        color: marks.view.standing === RegionView.Marked ? Theme.wine
             : marks.view.standing === RegionView.HasActions ? Theme.good
             : marks.view.standing === RegionView.Unavailable ? Qt.lighter(Theme.darkStone, 1.3) : Theme.softInk

        Disc {
            x: name.halfWidth + 2
            y: -height / 2
            width: 38
            visible: marks.view.action.visible
            color: Theme.ivory
            edgeColor: Theme.good
            edgeWidth: 3

            ControlPicture {
                anchors.fill: parent
                anchors.margins: 6
                control: marks.view.action
            }
        }
    }

    Repeater {
        model: marks.view.shields

        CityShield {}
    }
}
