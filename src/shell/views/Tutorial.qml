pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Ui
import Halcyon.Shell

// The reminders' clouds beside their controls, and the central hint window.
Item {
    id: tutorial

    required property TutorialView view

    function report() {
        view.screen.place(0, 0, width, height)
        view.room.place(0, Theme.hudTop, width, height - Theme.hudTop - Theme.hudBottom)
    }

    anchors.fill: parent
    z: view.depth

    onWidthChanged: report()
    onHeightChanged: report()
    Component.onCompleted: report()

    Repeater {
        model: tutorial.view.reminders

        Item {
            id: reminder

            required property TutorialHintView view

            width: tutorial.width
            height: tutorial.height
            visible: view.visible

            Locator {
                target: reminder.view.aim
                box: reminder.view.target
            }

            HintCloud {
                view: reminder.view
            }
        }
    }

    HintWindow {
        view: tutorial.view.normalHint
    }
}
