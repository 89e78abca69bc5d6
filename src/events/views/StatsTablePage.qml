pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Platform
import Halcyon.Ui
import Halcyon.Events

// The six stats taken apart, one row for each source and each cost.
Item {
    id: page

    required property OverviewStatsOption view
    readonly property real rowHeight: Math.min(44, height / 15)

    anchors.fill: parent
    visible: view.visible

    Column {
        width: parent.width

        Repeater {
            model: page.view.items

            Item {
                id: row

                required property LabelControl view
                required property int index

                width: parent.width
                height: page.rowHeight

                Plate {
                    anchors.fill: parent
                    radius: 0
                    visible: row.index % 2 === 1
                    color: Theme.ivory
                    opacity: 0.45
                }

                RichLabel {
                    anchors { fill: parent; leftMargin: Theme.gap }
                    control: row.view
                    bold: row.index === 0
                    wraps: false
                }
            }
        }
    }
}
