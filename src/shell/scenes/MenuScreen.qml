import QtQuick
import Halcyon.Shell

Item {
    id: screen

    required property MenuScene view

    anchors.fill: parent

    TitleBackdrop {
        anchors.fill: parent
        clouds: screen.view.clouds
    }

    TitleScreen {
        anchors.fill: parent
        view: screen.view.menuScreen
    }

    SetupScreen {
        anchors.fill: parent
        view: screen.view.setupScreen
    }

    SaveLoadWindow {
        view: screen.view.saveLoadScreen
    }

    SettingsPanel {
        view: screen.view.gameSettingsMenu
    }

    ConfirmDialog {
        view: screen.view.tutorialConfirm
    }

    AuthorsMenu {
        view: screen.view.authorsMenu
    }

    Splash {
        view: screen.view.splashScreen
    }
}
