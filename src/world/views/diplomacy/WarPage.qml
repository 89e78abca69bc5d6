import QtQuick
import Halcyon.Ui
import Halcyon.World

TabPage {
    id: war

    required property CityWarOption view

    tab: view
    cardsTop: 104

    Row {
        spacing: 20
        visible: war.view.raidTargets.visible

        RichLabel { height: Theme.touchSize; control: war.view.raidTargetLabel; title: true }

        Repeater {
            model: war.view.raidTargets.toggles

            StatToggle {}
        }
    }

    TabCard { page: war; place: 0; view: war.view.raid; icon: "icons/swap-bag" }
    TabCard { page: war; place: 1; view: war.view.invade; icon: "icons/crossed-swords"; note: war.view.invadeTitle }
    TabCard { page: war; place: 2; view: war.view.ambush; icon: "icons/high-grass"; note: war.view.ambushTitle }
}
