import QtQuick
import Halcyon.Ui
import Halcyon.Events

// A medal over its grade and the turn by which it is won.
Item {
    id: item

    required property WinItemView view

    implicitHeight: column.implicitHeight

    Column {
        id: column

        width: parent.width
        spacing: 4

        ControlPicture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 128
            height: width
            control: item.view.icon
        }
        RichLabel {
            width: parent.width
            height: 40
            control: item.view.title
            title: true
            size: Theme.bodySize + 2
            horizontalAlignment: Text.AlignHCenter
        }
        RichLabel {
            width: parent.width
            height: 38
            control: item.view.target
            size: Theme.bodySize
            wraps: false
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
