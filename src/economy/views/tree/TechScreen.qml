import QtQuick
import Halcyon.Economy

TreeScreen {
    required property TechMenu view

    menu: view
    pulseScale: 1.075
}
