pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Ui
import Halcyon.Events

// The kinds of specialist in a row, one of them ticked.
Row {
    id: row

    required property SpecialistChoiceView view

    spacing: Theme.gap

    Repeater {
        model: row.view.toggles

        StatToggle {}
    }
}
