import QtQuick
import Halcyon.Ui
import Halcyon.Shell

// The central hint: a framed page of advice that stands clear of what it speaks of.
FramedPanel {
    id: window

    required property TutorialHintView view
    readonly property int emblemSize: 96
    readonly property int closeSize: 60

    function report() {
        view.root.resize(width, height)
    }

    x: view.root.rect.x
    y: view.root.rect.y
    width: 780
    height: Math.max(words.implicitHeight, emblemSize) + 2 * padding
    band: Theme.bandWidth
    visible: view.visible

    onWidthChanged: report()
    onHeightChanged: report()
    Component.onCompleted: report()

    Medallion {
        id: emblem

        x: window.padding
        y: window.padding
        width: window.emblemSize
        icon: "icons/owl"
        color: Theme.wine
    }

    RichLabel {
        id: words

        anchors.left: emblem.right
        anchors.leftMargin: Theme.margin
        anchors.right: close.left
        anchors.rightMargin: Theme.gap
        y: window.padding
        control: window.view.message
        size: 28
    }

    CloseButton {
        id: close

        anchors { right: parent.right; top: parent.top; margins: window.band + Theme.gap }
        width: window.closeSize
        control: window.view.closeButton
    }
}
