import QtQuick
import Halcyon.Ui
import Halcyon.Events

// The end of a game: the medal won, or the wooden one, beside the nine trials and the score.
Item {
    id: screen

    required property FinalScreenView view

    anchors.fill: parent
    z: view.depth
    visible: view.visible

    InputShield {
        veiled: true
    }

    FramedPanel {
        id: panel

        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 1560)
        height: Math.min(parent.height - 2 * Theme.margin, 1020)

        Item {
            anchors { fill: parent; margins: panel.padding }

            PaintingBand {
                id: painting

                width: parent.width
                height: Math.min(200, parent.height * 0.21)
                sprite: "events/paintings/final"
            }

            RichLabel {
                id: title

                anchors { top: painting.bottom; topMargin: Theme.gap }
                width: parent.width - closer.width - Theme.margin
                height: 64
                control: screen.view.title
                title: true
                capitals: true
                letterSpacing: 2
                size: Theme.titleSize
            }

            CloseButton {
                id: closer

                anchors { right: parent.right; verticalCenter: title.verticalCenter }
                width: Theme.touchSize
                control: screen.view.closeButton
            }

            RichLabel {
                id: winType

                anchors { top: title.bottom }
                width: parent.width
                height: text ? 44 : 0
                control: screen.view.winTypeTitle
                title: true
                size: Theme.captionSize
            }

            RichLabel {
                id: message

                anchors { top: winType.bottom; topMargin: 4 }
                width: parent.width
                height: 84
                control: screen.view.message
                size: Theme.bodySize + 2
                verticalAlignment: Text.AlignTop
            }

            Item {
                id: reward

                anchors { top: message.bottom; topMargin: Theme.gap; bottom: parent.bottom }
                width: parent.width * 0.42

                Row {
                    id: medals

                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.margin

                    ControlPicture {
                        width: Math.min(180, reward.height * 0.4)
                        height: width
                        control: screen.view.rewardIcon
                    }
                    ControlPicture {
                        width: Math.min(150, reward.height * 0.34)
                        height: width
                        anchors.verticalCenter: parent.verticalCenter
                        control: screen.view.cityIcon
                    }
                }

                Column {
                    anchors { top: medals.bottom; topMargin: Theme.gap; bottom: parent.bottom }
                    width: parent.width
                    spacing: 6

                    RichLabel {
                        width: parent.width
                        height: 48
                        control: screen.view.rewardTitle
                        title: true
                        size: Theme.captionSize + 2
                        horizontalAlignment: Text.AlignHCenter
                    }
                    RichLabel {
                        width: parent.width
                        height: 76
                        control: screen.view.rewardValue1
                        horizontalAlignment: Text.AlignHCenter
                    }
                    RichLabel {
                        width: parent.width
                        height: 76
                        control: screen.view.rewardValue2
                        italic: true
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }

            Plate {
                id: rule

                anchors { left: reward.right; top: reward.top; bottom: reward.bottom; leftMargin: Theme.margin }
                width: 2
                color: Theme.clay
            }

            Item {
                anchors {
                    left: rule.right; leftMargin: Theme.margin; right: parent.right
                    top: reward.top; bottom: parent.bottom
                }

                RichLabel {
                    id: trialsTitle

                    width: parent.width
                    height: 44
                    control: screen.view.trialsTitle
                    title: true
                    capitals: true
                    letterSpacing: 2
                    size: Theme.bodySize + 2
                    color: Theme.umber
                }
                RichLabel {
                    anchors { top: trialsTitle.bottom; bottom: score.top; bottomMargin: Theme.gap }
                    width: parent.width
                    control: screen.view.trialsValue
                    size: Theme.bodySize
                    verticalAlignment: Text.AlignTop
                }
                RichLabel {
                    id: score

                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 48
                    control: screen.view.score
                    bold: true
                    size: Theme.captionSize
                }
            }
        }
    }
}
