pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Ui
import Halcyon.Shell

// The reminders' clouds beside their controls, and the central hint window.
Item {
    id: tutorial

    required property TutorialView view
    // What the clouds leave uncovered where they can: the children of each item, wherever they stand.
    property list<Item> keepClear

    function report() {
        view.screen.place(0, 0, width, height)
        view.room.place(0, Theme.hudTop, width, height - Theme.hudTop - Theme.hudBottom)
        for (let index = 0; index < keepClear.length; ++index) {
            const item = keepClear[index]
            const area = item.childrenRect
            const rect = mapFromItem(item, area.x, area.y, area.width, area.height)
            view.keepClear(index, rect.x, rect.y, rect.width, rect.height)
        }
    }

    anchors.fill: parent
    z: view.depth

    onWidthChanged: report()
    onHeightChanged: report()
    Component.onCompleted: report()

    Repeater {
        model: tutorial.keepClear

        Item {
            id: watch

            required property Item modelData

            Connections {
                target: watch.modelData

                function onChildrenRectChanged() {
                    tutorial.report()
                }
            }
        }
    }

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
