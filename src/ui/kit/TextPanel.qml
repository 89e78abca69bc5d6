import QtQuick
import Halcyon.Platform

// A plaque as large as its text, up to a limit.
Panel {
    id: panel

    property alias control: words.control
    property real maximumWidth: 640
    property real maximumHeight: Infinity

    // Columns are shares of the width, so they cannot tell how much they need.
    implicitWidth: Markup.hasColumns(words.text) ? maximumWidth
                                                 : Math.min(maximumWidth, words.implicitWidth + 2 * Theme.margin)
    implicitHeight: Math.min(maximumHeight, words.implicitHeight + 2 * padding)

    RichLabel {
        id: words

        x: Theme.margin
        y: panel.padding
        width: panel.width - 2 * x
        height: panel.height - 2 * y
    }
}
