import QtQuick
import Halcyon.Ui
import Halcyon.Shell

Pressable {
    id: choice

    required property CityChoiceView view

    width: 440
    height: 420
    control: view.button

    Panel {
        anchors.fill: parent
        anchors.topMargin: 110
        selected: choice.down || choice.hovered
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap

        ControlPicture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 210
            height: width
            control: choice.view.banner
        }

        RichLabel {
            width: parent.width
            control: choice.view.name
            title: true
            capitals: true
            size: Theme.titleSize
            letterSpacing: 4
            horizontalAlignment: Text.AlignHCenter
        }

        RichLabel {
            width: parent.width
            height: 110
            control: choice.view.motto
            color: Theme.softInk
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
        }
    }
}
