import QtQuick
import Halcyon.Events

// The event windows, over everything but the game menu.
Item {
    id: windows

    required property EventScreens view

    anchors.fill: parent
    z: view.dialog.depth

    EventDialog { dialogView: windows.view.dialog }
    EventBigDialog { dialogView: windows.view.bigDialog }
    EventBattle { battleView: windows.view.battle }
    EventBattleResult { resultView: windows.view.battleResult }
    EventUnion { view: windows.view.unionDialog }
    WelcomeScreen { view: windows.view.welcome }
    FinalScreen { view: windows.view.finalScreen }
}
