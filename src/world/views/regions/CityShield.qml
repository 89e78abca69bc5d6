import QtQuick
import Halcyon.Ui
import Halcyon.World

Item {
    id: shield

    required property CityShieldMapIcon view

    x: view.center.x
    y: view.center.y
    visible: view.visible

    ControlPicture {
        anchors.centerIn: parent
        width: 56
        height: width
        control: shield.view.icon
        early: true
    }

    MapName {
        x: shield.view.nameOffset.x
        y: shield.view.nameOffset.y
        control: shield.view.name
        color: shield.view.own ? Theme.wine : Theme.ink
    }
}
