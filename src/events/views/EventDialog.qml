import QtQuick
import Halcyon.Ui
import Halcyon.Events

EventSheet {
    id: dialog

    required property EventDialogView dialogView

    view: dialogView
    messageHeight: 220
    bodyHeight: dialogView.actionButton.visible ? Theme.touchSize : 0

    TextButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 420
        height: parent.height
        control: dialog.dialogView.actionButton
        label: dialog.dialogView.actionTitle
        wine: true
    }
}
