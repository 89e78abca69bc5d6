import QtQuick
import Halcyon.Ui
import Halcyon.Shell

TextButton {
    required property CommandView view

    control: view.button
    label: view.caption
    visible: view.visible
}
