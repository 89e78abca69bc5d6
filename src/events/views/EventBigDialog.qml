pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Events

EventSheet {
    id: dialog

    required property EventBigDialogView dialogView

    view: dialogView
    sheetWidth: 1640
    paintingHeight: 272
    messageHeight: 120
    bodyHeight: 380

    Row {
        id: cards

        readonly property int count: 4

        anchors.horizontalCenter: parent.horizontalCenter
        height: parent.height
        spacing: 16

        Repeater {
            model: [dialog.dialogView.action1, dialog.dialogView.action2, dialog.dialogView.action3,
                    dialog.dialogView.action4]

            EventCard {
                required property EventActionView modelData

                width: (dialog.panelWidth - (cards.count - 1) * cards.spacing) / cards.count
                height: cards.height
                view: modelData
            }
        }
    }
}
