pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Events

// The icons of the running events, in the engine's order.
Item {
    id: row

    required property EventScreens view

    height: 104

    Repeater {
        model: row.view.icons

        EventIcon {}
    }
}
