import QtQuick
import Halcyon.Ui
import Halcyon.Platform

// A crisp rounded shape: a fill that may shade towards its foot, an edge, an inlaid line, and a shadow by its
// elevation. It is painted anew when it changes, so animate its scale or opacity and not its size.
PlateItem {
    density: Viewport.density
    radius: Theme.radius
    color: Theme.clear
    footColor: color
    edgeColor: Theme.ink
    inlayColor: Theme.gold
    inlayInset: 5
}
