import QtQuick
import Halcyon.Economy
import Halcyon.Ui
import Halcyon.World

TabPage {
    id: stats

    required property CityStatsAndBonusOption view

    tab: view
    cardCount: 2

    component Sheet: Panel {
        default property alias lines: lines.data

        height: 360

        Column {
            id: lines
            anchors { fill: parent; margins: 32; topMargin: 24 }
            spacing: 8
        }
    }

    Sheet {
        width: stats.cardWidth

        RichLabel { height: 44; control: stats.view.statsTitle; title: true }
        Rule {}
        RichLabel { width: parent.width; control: stats.view.stats; size: Theme.captionSize }
    }

    Sheet {
        x: stats.cardX(1)
        width: stats.cardWidth

        RichLabel { height: 44; control: stats.view.bonusTitle; title: true }
        Rule {}
        BonusRow { view: stats.view.cityBonus }
        BonusRow { view: stats.view.regionBonus }
        BonusRow { view: stats.view.colonyBonus }
        Rule {}

        Row {
            spacing: Theme.gap

            RichLabel { height: 40; control: stats.view.colonyState; wraps: false }
            StatIcon { view: stats.view.colonyValue }
        }
    }
}
