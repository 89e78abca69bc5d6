import QtQuick
import Halcyon.Ui
import Halcyon.Shell

// The five medallions on their ledge.
Item {
    id: bar

    required property HudView view

    width: 790
    height: 146

    component Entry: MenuButton {
        required property HudView hud

        selected: hud.opened === view
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: 76
        clip: true

        InputShield {}

        Rectangle {
            x: -100
            width: bar.width + 62
            height: 100
            color: Theme.ink
            antialiasing: true
            border.color: Theme.gold
            border.width: 3
            transform: Matrix4x4 {
                matrix: Qt.matrix4x4(1, 0.5, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
            }
        }
    }

    Row {
        x: 11

        Entry { hud: bar.view; view: bar.view.showTechs; icon: "icons/scroll-unfurled" }
        Entry { hud: bar.view; view: bar.view.showConstructions; icon: "icons/greek-temple" }
        Entry { hud: bar.view; view: bar.view.showRegions; icon: "icons/treasure-map" }
        Entry { hud: bar.view; view: bar.view.showDiplomacy; icon: "icons/shaking-hands" }
        Entry { hud: bar.view; view: bar.view.showOverview; icon: "icons/scales" }
    }
}
