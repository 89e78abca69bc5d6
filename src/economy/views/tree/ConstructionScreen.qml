import QtQuick
import Halcyon.Economy
import Halcyon.Ui

TreeScreen {
    id: screen

    required property ConstructionMenu view

    tree: view
    pulseScale: 1.05

    notes: RichLabel {
        control: screen.view.upkeep
        size: 28
        wraps: false
    }
}
