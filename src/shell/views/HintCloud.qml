import QtQuick
import Halcyon.Ui
import Halcyon.Shell

// A reminder: a small plaque whose tip touches the control that it speaks of. Taps pass through it to the game, but
// for its close button.
Panel {
    id: cloud

    required property TutorialHintView view
    readonly property int maximumWidth: 470
    readonly property int closeSize: 44
    readonly property bool upright: view.side === TutorialHintView.Above || view.side === TutorialHintView.Below

    function report() {
        view.root.resize(width, height)
    }

    x: view.root.rect.x
    y: view.root.rect.y
    width: Math.min(maximumWidth, words.implicitWidth + 2 * Theme.margin + closeSize)
    height: Math.max(words.implicitHeight + 2 * padding, closeSize + 2 * Theme.gap)
    visible: view.placed
    covers: true

    onWidthChanged: report()
    onHeightChanged: report()
    Component.onCompleted: report()

    Rectangle {
        readonly property real overhang: width / 2

        x: cloud.upright ? cloud.view.tip - overhang
                         : cloud.view.side === TutorialHintView.Left ? cloud.width - overhang : -overhang
        y: !cloud.upright ? cloud.view.tip - overhang
                          : cloud.view.side === TutorialHintView.Above ? cloud.height - overhang : -overhang
        z: -1
        width: 30
        height: width
        rotation: 45
        antialiasing: true
        color: cloud.edgeColor
    }

    RichLabel {
        id: words

        x: Theme.margin
        y: cloud.padding
        width: cloud.width - x - cloud.closeSize - Theme.gap
        control: cloud.view.message
    }

    CloseButton {
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        width: cloud.closeSize
        control: cloud.view.closeButton
    }
}
