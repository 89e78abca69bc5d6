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
            model: city.view.locations

            DistrictPlaque {}
        }
    }
}
