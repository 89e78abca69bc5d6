import QtQuick
import Halcyon.Ui
import Halcyon.Economy
import Halcyon.World
import Halcyon.Events
import Halcyon.Shell

Item {
    id: screen

    required property GameScene view

    readonly property int quakeReach: 18

    anchors.fill: parent

    CityMap {
        anchors.fill: parent
        view: screen.view.city
        shake: screen.view.shakeEffect.shake * screen.quakeReach
    }

    EventIconColumn {
        id: eventIcons

        view: screen.view.eventScreens
    }

    TechScreen {
        anchors.fill: parent
        view: screen.view.techMenu
    }

    ConstructionScreen {
        anchors.fill: parent
        view: screen.view.constructionMenu
    }

    RegionScreen {
        anchors.fill: parent
        view: screen.view.regionMenu
    }

    DiplomacyScreen {
        anchors.fill: parent
        view: screen.view.diplomacyMenu
    }

    OverviewScreen {
        anchors.fill: parent
        view: screen.view.overviewMenu
    }

    Item {
        anchors.fill: parent
        z: screen.view.hud.depth
        visible: screen.view.hud.visible

        TopBar {
            id: topBar

            width: parent.width
            view: screen.view.hud
        }

        MenuBar {
            id: menuBar

            anchors.bottom: parent.bottom
            view: screen.view.hud
        }

        EndTurnButton {
            id: endTurn

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 14
            view: screen.view.hud
        }

        Rectangle {
            anchors.fill: parent
            color: Theme.bad
            visible: screen.view.shakeEffect.visible
            opacity: screen.view.shakeEffect.glare
        }
    }

    Console {
        view: screen.view.console
    }

    Tutorial {
        view: screen.view.tutorial
        keepClear: [topBar, menuBar, endTurn, eventIcons]
    }

    EventWindows {
        view: screen.view.eventScreens
    }

    InGameMenu {
        view: screen.view.inGameMenu
    }

    SettingsPanel {
        view: screen.view.settingsMenu
    }

    SaveLoadWindow {
        view: screen.view.saveLoadView
    }

    Tooltip {
        view: screen.view.tooltip
    }
}
