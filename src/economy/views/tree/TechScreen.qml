import QtQuick
import Halcyon.Economy

TreeScreen {
    required property TechMenu view

    tree: view
    pulseScale: 1.075
}
