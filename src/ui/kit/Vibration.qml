import QtQuick

// A knock that dies away. Once started, `offset` swings out towards `strength` and back beyond rest by `elasticity` of
// that, `vibrations` times over `duration`, fading as it goes, and rests at 0 at the end. `phase` begins the swing
// elsewhere in its round, so that things knocked together need not move as one. An endless one plays back and forth
// without end: it dies away, swells again the way it came, and dies away once more.
QtObject {
    id: vibration

    property real strength: 1
    property real vibrations: 1
    property real elasticity: 1
    property real phase: 0
    property int duration: 500
    property bool endless: false
    // Runs from 0 to 1 as it dies away; 1 at rest. An endless one counts on to 2 and back down the same way.
    property real progress: 1
    readonly property real offset: {
        const time = progress <= 1 ? progress : 2 - progress
        const wave = Math.sin(phase + 2 * Math.PI * vibrations * time)
        return strength * (1 - time) * (wave < 0 ? elasticity * wave : wave)
    }

    function restart() {
        run.restart()
    }
    function stop() {
        run.stop()
        progress = 1
    }

    readonly property Animation run: NumberAnimation {
        target: vibration
        property: "progress"
        from: 0
        to: vibration.endless ? 2 : 1
        duration: vibration.endless ? 2 * vibration.duration : vibration.duration
        loops: vibration.endless ? Animation.Infinite : 1
    }
}
