import QtQuick
import Halcyon.Ui
import Halcyon.Shell

Item {
    id: screen

    required property LoadingView view

    anchors.fill: parent
    visible: view.visible
    opacity: view.alpha

    VaseGround {
        anchors.fill: parent
    }

    InputShield {}

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        spacing: Theme.margin

        ControlPicture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            height: width
            control: screen.view.cityIcon
        }

        RichLabel {
            width: 1200
            control: screen.view.cityName
            title: true
            capitals: true
            size: 96
            letterSpacing: 18
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Rectangle {
        id: track

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 134
        width: 720
        height: 10
        color: Theme.darkTrack

        Rectangle {
            width: parent.width * screen.view.progressBar.fill
            height: parent.height
            color: Theme.gold
        }
    }

    RichLabel {
        anchors.top: track.bottom
        anchors.topMargin: Theme.margin
        width: parent.width
        control: screen.view.progressBarText
        title: true
        size: Theme.headingSize
        color: Theme.ivory
        horizontalAlignment: Text.AlignHCenter
    }
}
