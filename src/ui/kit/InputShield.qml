import QtQuick

// Keeps the pointer from whatever lies behind it.
MouseArea {
    id: shield

    // Whether it also darkens what it covers.
    property bool veiled: false
    // It takes a finger only to keep it from what lies behind, so it need not be the size of one.
    readonly property bool shields: true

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
