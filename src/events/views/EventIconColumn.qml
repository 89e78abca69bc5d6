pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Events
import Halcyon.Ui

// The icons of the running events, in the engine's order, down the left edge where no district's plaque stands; a
// long list goes on in a second column.
Item {
    id: column

    required property EventScreens view

    x: Theme.eventIconsOrigin.x
    y: Theme.eventIconsOrigin.y
    width: Theme.eventIconSize

    Repeater {
        model: column.view.icons

        EventIcon {}
    }
}
