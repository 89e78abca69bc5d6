import QtQuick
import Halcyon.Ui
import Halcyon.Shell

Item {
    id: menu

    required property InGameMenuView view

    anchors.fill: parent
    z: view.depth
    visible: view.visible

    InputShield {
        veiled: true
    }

    FramedPanel {
        anchors.centerIn: parent
        width: commands.width + 2 * padding + 2 * Theme.margin
        height: commands.height + 2 * padding + Theme.margin

        Column {
            id: commands

            anchors.centerIn: parent
            width: 440
            spacing: Theme.gap

            RichLabel {
                width: parent.width
                height: Theme.touchSize
                control: menu.view.title
                title: true
                capitals: true
                size: Theme.titleSize
                horizontalAlignment: Text.AlignHCenter
            }
            CommandButton { width: parent.width; view: menu.view.resume; wine: true }
            CommandButton { width: parent.width; view: menu.view.save }
            CommandButton { width: parent.width; view: menu.view.load }
            CommandButton { width: parent.width; view: menu.view.settings }
            CommandButton { width: parent.width; view: menu.view.restart }
            CommandButton { width: parent.width; view: menu.view.support }
            CommandButton { width: parent.width; view: menu.view.mainMenu }
            CommandButton { width: parent.width; view: menu.view.quit }
        }
    }
}
