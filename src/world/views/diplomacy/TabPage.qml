import QtQuick
import Halcyon.Ui
import Halcyon.World

// A tab's page. Its cards share its width, below whatever stands above them.
Item {
    id: page

    required property CityTab tab
    property int cardCount: 3
    property real cardsTop: 0
    readonly property real cardWidth: (width - (cardCount - 1) * Theme.margin) / cardCount
    readonly property real cardHeight: Math.min(height - cardsTop, 520)

    function cardX(index: int): real {
        return index * (cardWidth + Theme.margin)
    }

    anchors.fill: parent
    visible: tab.visible

    TextPanel {
        anchors.centerIn: parent
        maximumWidth: 800
        visible: page.tab.notice.visible
        control: page.tab.notice
    }
}
