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

            width: 34
            height: 34
            sprite: view.sprite
        }
    }

    RichLabel {
        height: 34
        control: output.view.value
        color: Theme.wine
        size: 28
        bold: true
        wraps: false
    }
}
