import QtQuick
import Halcyon.Economy
import Halcyon.Platform
import Halcyon.Ui

Row {
    id: output

    required property YieldView view

    spacing: 4

    Repeater {
        model: output.view.icons

        Picture {
            required property ImageControl view

            width: 42
            height: 42
            sprite: view.sprite
        }
    }

    RichLabel {
        height: 42
        control: output.view.value
        color: Theme.wine
        size: 34
        bold: true
        wraps: false
    }
}
