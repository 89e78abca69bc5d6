import QtQuick

// A swell that comes and goes without end while it runs: `beat` eases out from 0 to 1 in one `stroke` and comes back
// along the same curve in the next. Stopped, it rests at 0.
QtObject {
    id: pulse

    property bool running: false
    property int stroke: 350
    property real beat: 0

    readonly property Animation swing: SequentialAnimation {
        running: pulse.running
        loops: Animation.Infinite
        onRunningChanged: if (!running) pulse.beat = 0

        NumberAnimation { target: pulse; property: "beat"; from: 0; to: 1; duration: pulse.stroke; easing.type: Easing.OutSine }
        NumberAnimation { target: pulse; property: "beat"; from: 1; to: 0; duration: pulse.stroke; easing.type: Easing.InSine }
    }
}
