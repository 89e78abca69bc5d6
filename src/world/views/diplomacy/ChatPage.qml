import QtQuick
import Halcyon.World

TabPage {
    id: chat

    required property CityChatsOption view

    tab: view
    cardCount: 4

    TabCard { page: chat; place: 0; view: chat.view.gifts; icon: "icons/swap-bag" }
    TabCard { page: chat; place: 1; view: chat.view.changeCulture; icon: "icons/drama-masks" }
    TabCard { page: chat; place: 2; view: chat.view.alliance; icon: "icons/shaking-hands" }
    TabCard { page: chat; place: 3; view: chat.view.askForHelp; icon: "icons/cornucopia" }
}
