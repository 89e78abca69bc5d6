import QtQuick

// The short movements that bring the map to life. Each begins and ends at rest, with the picture's foot as its pivot.
Matrix4x4 {
    required property string motion
    required property real phase
    required property real height

    // Out and back once.
    readonly property real swell: Math.sin(Math.PI * phase)

    // To and fro so many times, dying away towards both ends.
    function wave(times: real): real {
        return swell * Math.sin(2 * Math.PI * phase * times)
    }

    // Shifted in pixels, leaning by a share of its height, and stretched upwards by another.
    function pose(right: real, up: real, lean: real, stretch: real): matrix4x4 {
        return Qt.matrix4x4(1, -lean, 0, right + lean * height,
                            0, 1 + stretch, 0, -up - stretch * height,
                            0, 0, 1, 0,
                            0, 0, 0, 1)
    }

    matrix: {
        switch (motion) {
        case "bob": return pose(0, 3 * wave(1), 0, 0)
        case "flicker": return pose(0, 0, 0.08 * wave(2), 0.15 * wave(4))
        case "work": return pose(0, 0, 0.1 * Math.abs(wave(1.5)), -0.1 * Math.abs(wave(1.5)))
        case "drift": return pose(0, 0, 0.15 * swell, 0.1 * swell)
        case "glide": return pose(8 * wave(1), 5 * swell, 0, -0.2 * Math.abs(wave(2)))
        case "leap": return pose(6 * wave(1), 14 * swell, 0, 0)
        case "sway": return pose(0, 0, 0.05 * wave(1), 0)
        default: return pose(0, 0, 0, 0)
        }
    }
}
