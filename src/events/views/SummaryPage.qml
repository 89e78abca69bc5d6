import QtQuick
import Halcyon.Ui
import Halcyon.Events

// Who rules, how and to what end, on the left; the grades, the trials and the score on the right.
Item {
    id: page

    required property OverviewSummaryOption view

    anchors.fill: parent
    visible: view.visible

    component Heading: RichLabel {
        width: parent.width
        height: 40
        title: true
        capitals: true
        letterSpacing: 2
        size: Theme.bodySize
        color: Theme.umber
    }

    Column {
        id: realm

        width: parent.width * 0.42
        height: parent.height
        spacing: Theme.gap

        Row {
            width: parent.width
            spacing: Theme.margin

            ControlPicture { width: 128; height: width; control: page.view.bannerIcon }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 128 - Theme.margin

                RichLabel { width: parent.width; height: 60; control: page.view.realm; title: true; size: Theme.titleSize }
                RichLabel { width: parent.width; height: 40; control: page.view.ruler; italic: true }
            }
        }

        Row {
            width: parent.width
            spacing: Theme.margin

            Row {
                width: (parent.width - Theme.margin) / 2
                spacing: Theme.gap

                Medallion {
                    width: Theme.touchSize
                    control: page.view.paradigmButton
                    icon: page.view.paradigmIcon.sprite
                    ground: page.view.paradigmGround.sprite
                    color: Theme.sea
                }
                RichLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - Theme.touchSize - Theme.gap
                    height: Theme.touchSize
                    control: page.view.paradigm
                    bold: true
                }
            }

            Row {
                width: (parent.width - Theme.margin) / 2
                spacing: Theme.gap

                Medallion {
                    width: Theme.touchSize
                    control: page.view.difficultyButton
                    icon: page.view.difficultyIcon.sprite
                    color: Theme.wine
                }
                RichLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - Theme.touchSize - Theme.gap
                    height: Theme.touchSize
                    control: page.view.difficulty
                    bold: true
                }
            }
        }

        RichLabel { width: parent.width; height: 44; control: page.view.style; bold: true; size: Theme.captionSize - 2 }
        RichLabel {
            width: parent.width
            height: 110
            control: page.view.bonuses
            size: Theme.bodySize + 2
            verticalAlignment: Text.AlignTop
        }
        RichLabel {
            width: parent.width
            height: 80
            control: page.view.goal
            bold: true
            size: Theme.bodySize + 2
            verticalAlignment: Text.AlignTop
        }
    }

    Plate {
        id: rule

        anchors { left: realm.right; leftMargin: Theme.margin; top: parent.top; bottom: parent.bottom }
        width: 2
        color: Theme.clay
    }

    Column {
        anchors { left: rule.right; leftMargin: Theme.margin; right: parent.right; top: parent.top }
        spacing: 6

        RichLabel { width: parent.width; height: 5 * 36; control: page.view.turns; verticalAlignment: Text.AlignTop }
        Plate { width: parent.width; height: 2; color: Theme.clay }
        RichLabel { width: parent.width; height: 9 * 35; control: page.view.trials; verticalAlignment: Text.AlignTop }
        Plate { width: parent.width; height: 2; color: Theme.clay }
        RichLabel { width: parent.width; height: 48; control: page.view.score; bold: true; size: Theme.captionSize }
    }
}
