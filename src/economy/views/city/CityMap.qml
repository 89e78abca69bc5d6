pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Economy
import Halcyon.Ui

// The city fills the window. The map proper lies in its middle, and the land bleeds out round it.
Item {
    id: city

    required property CityView view
    // How far an earthquake has thrown the scenery sideways.
    property real shake: 0

    Item {
        id: map

        // The window's foot, the right end of the menu buttons along it, and the room from the window's corner to
        // the far corner of the event icons, in the map's own pixels.
        readonly property real foot: (city.height + height) / 2
        readonly property real menuEnd: Theme.hudLeft - (city.width - width) / 2
        readonly property rect eventIcons: Qt.rect(-(city.width - width) / 2, -(city.height - height) / 2,
                                                   Theme.eventIconsRight, Theme.eventIconsBottom)

        // A plaque stands clear of the event icons, and one pushed aside by them pushes on those after it in its row.
        // Worked out from where the plaques would stand, so that none waits on where another does.
        function leftmostFor(plaque: DistrictPlaque): real {
            let leftmost = plaque.plannedX < eventIcons.right && plaque.plannedY < eventIcons.bottom ? eventIcons.right
                                                                                                     : -Infinity
            for (let index = 0; index < plaques.count; ++index) {
                const other = plaques.itemAt(index) as DistrictPlaque
                if (!other || !other.visible || other.plannedX >= plaque.plannedX)
                    continue
                const inRow = other.plannedY < plaque.plannedY + plaque.height
                    && plaque.plannedY < other.plannedY + other.height
                const otherX = Math.max(other.plannedX, leftmostFor(other))
                if (inRow && otherX > other.plannedX)
                    leftmost = Math.max(leftmost, otherX + other.width + Theme.gap)
            }
            return leftmost
        }

        anchors.centerIn: parent
        width: 1920
        height: 1080

        Item {
            x: city.shake
            width: parent.width
            height: parent.height

            Picture {
                anchors.centerIn: parent
                width: 2560
                height: 1440
                sprite: city.view.land.sprite
            }

            Item {
                Repeater {
                    model: city.view.objects

                    MapSprite {}
                }
            }

            DustClouds {
                view: city.view.buildingVfx
            }
        }

        Repeater {
            id: plaques

            model: city.view.locations

            DistrictPlaque {
                id: plaque

                floor: plaque.x < map.menuEnd ? map.foot - Theme.hudBottom : map.foot
                leftmost: map.leftmostFor(plaque)
            }
        }
    }
}
