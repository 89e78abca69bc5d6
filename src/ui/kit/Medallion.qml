import QtQuick

// A gold-rimmed disc with an icon: a button when it has a control, else an emblem.
Pressable {
    id: medallion

    property string icon
    property color color: Theme.ink
    property color iconColor: Theme.ivory
    // A round sprite to show in place of the colour.
    property string ground
    // Dull and flat, as a disabled one is.
    property bool grey: !usable

    implicitWidth: 100
    implicitHeight: width

    Disc {
        anchors.centerIn: parent
        width: parent.width + 16
        visible: medallion.selected
        color: Theme.ivory
        edgeWidth: 2
    }

    Disc {
        width: parent.width
        color: medallion.grey ? Theme.stone : medallion.hovered ? Theme.lightGold : Qt.lighter(Theme.gold, 1.06)
        footColor: Qt.darker(color, 1.14)
        edgeWidth: 2
        edgeColor: medallion.grey ? Theme.darkStone : Theme.ink
        elevation: medallion.grey || medallion.down || medallion.selected ? 0 : 5
    }

    Disc {
        anchors.centerIn: parent
        width: parent.width * 0.85
        color: medallion.grey ? Theme.darkStone : Theme.touched(medallion.color, medallion.down, medallion.hovered)
        edgeWidth: medallion.grey ? 0 : 1.5

        Picture {
            anchors.fill: parent
            anchors.margins: 1
            sprite: medallion.ground
            grey: medallion.grey
        }
    }

    Picture {
        anchors.centerIn: parent
        width: parent.width * 0.575
        height: width
        sprite: medallion.icon
        tint: medallion.grey ? Theme.stone : medallion.iconColor
    }
}
