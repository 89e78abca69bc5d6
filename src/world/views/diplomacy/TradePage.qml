pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Ui
import Halcyon.World

TabPage {
    id: trade

    required property CityTradeOption view

    tab: view
    cardsTop: 142

    Item {
        width: parent.width
        height: 40

        RichLabel { height: parent.height; control: trade.view.selectTarget; bold: true; wraps: false }
        RichLabel { anchors.right: parent.right; height: parent.height; control: trade.view.haveLotText; wraps: false }
    }

    Item {
        id: goods

        readonly property int side: 4

        y: 42
        width: parent.width
        height: Theme.touchSize
        visible: trade.view.targets.visible

        RichLabel { width: 100; height: parent.height; control: trade.view.tradeBuy; title: true }
        RichLabel { x: parent.width / 2; width: 100; height: parent.height; control: trade.view.tradeSell; title: true }

        Repeater {
            model: trade.view.targets.toggles

            StatToggle {
                required property int index

                x: 104 + (index % goods.side) * 108 + (index < goods.side ? 0 : goods.width / 2)
            }
        }
    }

    Item {
        anchors.fill: goods
        visible: trade.view.fleet.visible

        WorkSlider { id: ships; width: parent.width / 2; color: Theme.sea; control: trade.view.fleet }

        RichLabel {
            anchors { left: ships.right; right: parent.right; leftMargin: Theme.margin }
            height: parent.height
            control: trade.view.tradeDetails
            size: 28
        }
    }

    TabCard { page: trade; place: 0; view: trade.view.trade; icon: "icons/amphora"; note: trade.view.tradeTitle }
    TabCard { page: trade; place: 1; view: trade.view.improve; icon: "icons/abacus" }
    TabCard { page: trade; place: 2; view: trade.view.buyCity; icon: "icons/greek-temple"; note: trade.view.buyTitle }
}
