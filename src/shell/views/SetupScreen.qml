pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Ui
import Halcyon.Shell

// The choices of a new game: the city, the ruler, the paradigm and the difficulty.
Item {
    id: setup

    required property SetupView view

    visible: view.visible

    InputShield {}

    FramedPanel {
        id: panel

        readonly property int columnGap: 64
        readonly property int leftWidth: 880
        readonly property int rightWidth: width - 2 * padding - leftWidth - columnGap

        anchors.centerIn: parent
        width: Math.min(1840, parent.width - 2 * Theme.margin)
        height: Math.min(1020, parent.height - 2 * Theme.margin)

        // The city.
        Column {
            x: panel.padding
            y: panel.padding
            width: panel.leftWidth
            spacing: Theme.margin

            RichLabel {
                width: parent.width
                height: 60
                control: setup.view.selectCity
                title: true
                capitals: true
                size: Theme.titleSize
                letterSpacing: 3
                horizontalAlignment: Text.AlignHCenter
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                ArrowButton {
                    anchors.verticalCenter: parent.verticalCenter
                    control: setup.view.scrollLeft
                }

                Repeater {
                    model: setup.view.cities

                    delegate: CityCard {
                        anchors.verticalCenter: parent.verticalCenter
                        width: view.selected ? 300 : 200
                        height: view.selected ? 420 : 300
                    }
                }

                ArrowButton {
                    anchors.verticalCenter: parent.verticalCenter
                    control: setup.view.scrollRight
                    pointsRight: true
                }
            }

            RichLabel {
                width: parent.width
                height: 48
                control: setup.view.cityFeaturesTitle
                title: true
                size: Theme.headingSize
                horizontalAlignment: Text.AlignHCenter
            }

            RichLabel {
                width: parent.width
                height: 130
                control: setup.view.cityFeaturesInfo
                size: 30
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }
        }

        Rectangle {
            x: panel.padding + panel.leftWidth + panel.columnGap / 2 - 1
            y: panel.padding + Theme.gap
            width: 2
            height: panel.height - 2 * panel.padding - Theme.touchSize - 2 * Theme.margin
            color: Theme.track
        }

        // The ruler, the paradigm and the difficulty.
        Column {
            id: choices

            x: panel.padding + panel.leftWidth + panel.columnGap
            y: panel.padding
            width: panel.rightWidth
            spacing: Theme.gap

            RichLabel {
                width: parent.width
                height: 52
                control: setup.view.selectRuler
                title: true
                size: Theme.headingSize
            }

            TextField {
                width: Math.min(parent.width, 620)
                control: setup.view.rulerInput
            }

            Item { width: 1; height: Theme.gap }

            RichLabel {
                width: parent.width
                height: 52
                control: setup.view.cityParadigmTitle
                title: true
                size: Theme.headingSize
            }

            Grid {
                id: paradigms

                x: Theme.margin
                columns: 3
                columnSpacing: 44
                rowSpacing: 28
                topPadding: 14
                bottomPadding: 14

                Repeater {
                    model: setup.view.paradigmIcons

                    delegate: ParadigmIcon {
                        width: 108
                    }
                }
            }

            RichLabel {
                width: parent.width
                height: 52
                control: setup.view.difficultyTitle
                title: true
                size: Theme.headingSize
            }

            Row {
                x: 6
                spacing: Theme.margin

                Repeater {
                    model: setup.view.levels

                    delegate: DifficultyButton {
                        width: (choices.width - 12 - 2 * Theme.margin) / 3
                    }
                }
            }

            RichLabel {
                width: parent.width
                height: 76
                control: setup.view.difficultyDescription
                color: Theme.softInk
                verticalAlignment: Text.AlignTop
            }
        }

        CommandButton {
            x: panel.padding
            y: panel.height - panel.padding - height
            width: 360
            view: setup.view.back
        }

        CommandButton {
            x: panel.width - panel.padding - width
            y: panel.height - panel.padding - height
            width: 420
            view: setup.view.start
            wine: true
        }
    }
}
