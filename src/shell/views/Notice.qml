import QtQuick
import Halcyon.Ui
import Halcyon.Shell

TextPanel {
    required property NoticeView view

    anchors.horizontalCenter: parent.horizontalCenter
    y: 140
    maximumWidth: 1000
    control: view.message
    selected: view.failed
    visible: view.visible
    covers: true
}
