pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Ui
import Halcyon.Shell

// The credits, rolling up inside a frame.
Item {
    id: credits

    required property AuthorsMenuView view

    anchors.fill: parent
    z: view.depth
    visible: view.visible

    InputShield {
        veiled: true
    }

    FramedPanel {
        id: panel

        anchors.centerIn: parent
        width: Math.min(1200, credits.width - 2 * Theme.margin)
        height: Math.min(940, credits.height - 2 * Theme.margin)

        RichLabel {
            id: heading

            x: panel.padding
            y: panel.padding
            width: panel.width - 2 * panel.padding
            height: 64
            control: credits.view.title
            title: true
            capitals: true
            letterSpacing: 4
            size: Theme.titleSize
            horizontalAlignment: Text.AlignHCenter
        }

        Flickable {
            id: roll

            x: panel.padding
            y: heading.y + heading.height + Theme.gap
            width: panel.width - 2 * panel.padding
            height: panel.height - y - panel.padding
            clip: true
            interactive: false
            contentHeight: rows.height
            contentY: (1 - credits.view.scrollValue) * Math.max(0, contentHeight - height)

            Column {
                id: rows

                width: roll.width
                spacing: Theme.gap

                Repeater {
                    model: credits.view.rows

                    delegate: Item {
                        id: row

                        required property AuthorRowView view
                        readonly property bool isTitle: view.kind === 1

                        width: rows.width
                        height: [36, 60, 44, roll.height][view.kind]

                        MeanderBand {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            width: 288
                            height: 24
                            visible: row.view.kind === 0
                        }

                        RichLabel {
                            anchors.fill: parent
                            visible: row.view.kind === 1 || row.view.kind === 2
                            control: row.view.text
                            title: row.isTitle
                            capitals: row.isTitle
                            letterSpacing: row.isTitle ? 3 : 0
                            size: row.isTitle ? Theme.headingSize : 30
                            color: row.isTitle ? Theme.wine : Theme.ink
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }
        }
    }
}
