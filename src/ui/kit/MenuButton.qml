import QtQuick
import Halcyon.Ui

// A medallion of the HUD over its caption, which is meant to stand on an ink bar.
Pressable {
    id: button

    required property MenuButtonView view
    property alias icon: medallion.icon

    control: view.button
    implicitWidth: 146
    implicitHeight: 146

    Medallion {
        id: medallion

        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.touched(Theme.ink, button.down, button.hovered)
        grey: !button.usable
        selected: button.selected

        Badge {
            x: parent.width - 11 - width / 2
            y: -9
            control: button.view.counter
        }
    }

    // Keeps a gap from its neighbours' captions, however long it is.
    RichLabel {
        anchors.top: medallion.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - Theme.gap
        control: button.view.title
        title: true
        size: Theme.bodySize
        color: !button.usable ? Theme.stone : button.selected ? Theme.lightGold : Theme.ivory
        horizontalAlignment: Text.AlignHCenter
    }
}
