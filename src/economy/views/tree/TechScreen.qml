import QtQuick

TreeScreen {
    required property TechMenu view

    menu: view
    pulseScale: 1.075
}
