import QtQuick
import Halcyon.Ui
import Halcyon.World

Item {
    id: row

    required property BonusRowView view

    width: parent.width
    height: 38
    visible: view.visible

    RichLabel {
        anchors { left: parent.left; right: icons.left; rightMargin: Theme.gap }
        height: parent.height
        control: row.view.title
        wraps: false
    }

    RichLabel {
        id: icons
        anchors.right: value.left
        height: parent.height
        control: row.view.icons
        size: Theme.captionSize
        wraps: false
    }

    RichLabel {
        id: value
        anchors.right: parent.right
        width: 104
        height: parent.height
        control: row.view.value
        color: Theme.good
        bold: true
        wraps: false
        horizontalAlignment: Text.AlignRight
    }
}
