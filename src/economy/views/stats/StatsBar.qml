pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Economy

// The six stats, side by side on the top bar.
Row {
    id: bar

    required property StatsBarView view

    Repeater {
        id: lines
        model: bar.view.lines

        StatLine {
            width: bar.width / lines.count
            height: bar.height
        }
    }
}
