pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Events

// The icons of the running events, in the engine's order, down the left edge where no district's plaque stands; a
// long list goes on in a second column.
Item {
    id: column

    required property EventScreens view
    readonly property int perColumn: 5

    width: 104

    Repeater {
        model: column.view.icons

        EventIcon {
            perColumn: column.perColumn
        }
    }
}
