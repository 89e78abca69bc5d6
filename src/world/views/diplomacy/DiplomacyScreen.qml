pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Economy
import Halcyon.Ui
import Halcyon.World

MenuSheet {
    id: screen

    required property DiplomacyMenu view

    menu: view
    title: view.title
    close: view.close
    notes: [
        RichLabel { control: screen.view.alliance; size: 28; wraps: false },
        RichLabel { control: screen.view.coalition; size: 28; wraps: false }
    ]

    ScrollList {
        id: list

        x: 28
        y: screen.pageTop
        width: 562
        height: screen.pageHeight
        spacing: 0
        model: screen.view.cards
        delegate: CityCard { width: list.rowWidth }
    }

    RichLabel {
        anchors.centerIn: details
        control: screen.view.overview
        size: Theme.captionSize
        italic: true
    }

    Item {
        id: details

        anchors { left: list.right; leftMargin: Theme.gap; right: parent.right; rightMargin: 36 }
        y: screen.pageTop
        height: screen.pageHeight - Theme.gap
        visible: screen.view.details.visible

        ControlPicture { id: shield; y: 4; width: 104; height: width; control: screen.view.cityInfo.icon }

        Column {
            anchors { left: shield.right; right: tabs.left; margins: 20; verticalCenter: shield.verticalCenter }

            Row {
                spacing: Theme.gap

                RichLabel { height: 54; control: screen.view.cityInfo.name; title: true; size: Theme.titleSize }
                RichLabel { height: 58; control: screen.view.cityInfo.type; italic: true; wraps: false }
            }
            RichLabel { width: parent.width; height: 38; control: screen.view.cityInfo.relation; bold: true; wraps: false }
        }

        Row {
            id: tabs
            anchors.right: parent.right
            y: 14
            spacing: 14

            TabButton { width: 136; view: screen.view.chatButton; icon: "icons/scroll-quill" }
            TabButton { width: 136; view: screen.view.tradeButton; icon: "icons/amphora" }
            TabButton { width: 136; view: screen.view.warButton; icon: "icons/crossed-swords" }
            TabButton { width: 136; view: screen.view.statsButton; icon: "icons/abacus" }
        }

        RichLabel { id: bonus; y: 112; width: parent.width; height: 52; control: screen.view.bonusFromCity }

        Item {
            anchors { fill: parent; topMargin: bonus.y + bonus.height + 4 }

            ChatPage { view: screen.view.chat }
            TradePage { view: screen.view.trade }
            WarPage { view: screen.view.war }
            StatsPage { view: screen.view.stats }
        }
    }

    Row {
        anchors { bottom: parent.bottom; bottomMargin: 46 }
        x: (Theme.hudLeft + screen.width - 410 - width) / 2
        spacing: 64
        visible: screen.view.details.visible

        StatIcon { height: 60; view: screen.view.statLeft }
        StatIcon { height: 60; view: screen.view.statRight }
    }
}
