import QtQuick
import Halcyon.Ui
import Halcyon.Shell

// The console's line and its answer, on a plaque under the top bar.
Item {
    id: console

    required property ConsoleView view

    anchors.fill: parent
    z: view.depth
    visible: view.visible

    Panel {
        x: (parent.width - width) / 2
        y: Theme.hudTop + Theme.gap
        width: 1100
        height: answer.y + answer.height + padding
        covers: true

        InputShield {}

        TextField {
            id: line

            x: parent.padding
            y: parent.padding
            width: parent.width - 2 * parent.padding
            control: console.view.line
        }

        // In line with the typed text.
        RichLabel {
            id: answer

            x: line.x + textInset
            y: line.y + line.height
            width: line.width - 2 * textInset
            control: console.view.answer

            readonly property int textInset: 26
        }
    }
}
