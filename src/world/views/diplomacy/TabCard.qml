import QtQuick
import Halcyon.Ui
import Halcyon.World

OptionCard {
    required property TabPage page
    required property int place

    x: page.cardX(place)
    y: page.cardsTop
    width: page.cardWidth
    height: page.cardHeight
    visible: view.visible
}
