import QtQuick
import Halcyon.Ui
import Halcyon.Shell

Item {
    id: screen

    required property MenuScene view

    anchors.fill: parent

    VaseGround {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -36
        spacing: Theme.margin

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2 * Theme.margin

            Picture {
                width: 180
                height: width
                sprite: "ui/emblem"
            }

            RichLabel {
                anchors.verticalCenter: parent.verticalCenter
                control: screen.view.title
                title: true
                capitals: true
                size: 140
                letterSpacing: 20
            }
        }

        Row {
            spacing: 2 * Theme.margin

            Repeater {
                model: screen.view.cities
                delegate: CityChoice {}
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * Theme.margin
        spacing: 2 * Theme.margin

        CommandButton { width: 440; view: screen.view.resume; wine: true }
        CommandButton { width: 440; view: screen.view.quit }
    }
}
