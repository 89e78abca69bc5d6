import QtQuick
import Halcyon.Ui
import Halcyon.Events

// The survey of the realm on a sheet of its own, its four tabs in the heading.
MenuSheet {
    id: screen

    required property OverviewMenu view

    menu: view
    title: view.title
    close: view.close
    notes: [
        Row {
            spacing: 14

            TabButton { view: screen.view.summaryButton; icon: "icons/scroll-quill"; label: screen.view.summaryCaption }
            TabButton { view: screen.view.specialistsButton; icon: "icons/public-speaker"; label: screen.view.specialistsCaption }
            TabButton { view: screen.view.armyButton; icon: "icons/crossed-swords"; label: screen.view.armyCaption }
            TabButton { view: screen.view.statsButton; icon: "icons/abacus"; label: screen.view.statsCaption }
        }
    ]

    Item {
        x: 36
        y: screen.pageTop + Theme.gap
        width: screen.width - 72
        height: screen.pageHeight - Theme.gap

        SummaryPage { view: screen.view.summary }
        SpecialistsPage { view: screen.view.specialists }
        ArmyPage { view: screen.view.army }
        StatsTablePage { view: screen.view.stats }
    }
}
