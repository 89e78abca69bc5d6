import QtQuick
import Halcyon.Ui
import Halcyon.Shell

// The maker's picture on the first start of a run.
Item {
    id: splash

    required property SplashView view

    anchors.fill: parent
    z: view.depth
    visible: view.visible
    opacity: view.alpha

    InputShield {}

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    ControlPicture {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.6
        height: width
        control: splash.view.image
    }
}
