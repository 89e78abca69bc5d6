import QtQuick
import Halcyon.Ui
import Halcyon.Economy
import Halcyon.Shell

Rectangle {
    id: bar

    required property HudView view

    height: 118
    color: Theme.ink

    InputShield {}

    ControlPicture {
        x: 16
        y: 4
        width: 90
        height: width
        control: bar.view.banner
    }

    StatsBar {
        x: 130
        width: menu.x - x - Theme.gap
        height: 96
        view: bar.view.stats
    }

    TextButton {
        id: menu

        x: parent.width - width - 16
        y: 4
        width: Theme.touchSize
        wine: true
        control: bar.view.showMenu

        Column {
            anchors.centerIn: parent
            spacing: 11

            Repeater {
                model: 3

                Rectangle {
                    width: 44
                    height: 5
                    color: Theme.ivory
                }
            }
        }
    }

    MeanderBand {
        anchors.bottom: rule.top
        width: parent.width
        height: 18
    }

    Rectangle {
        id: rule

        anchors.bottom: parent.bottom
        width: parent.width
        height: 3
        color: Theme.gold
    }
}
