import QtQuick

// Keeps the pointer from whatever lies behind it.
MouseArea {
    id: shield

    // Whether it also darkens what it covers.
    property bool veiled: false

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onWheel: wheel => wheel.accepted = true

    Rectangle {
        anchors.fill: parent
        visible: shield.veiled
        color: Theme.veil
    }
}
