pragma Singleton
import QtQuick

QtObject {
    readonly property color ink: "#1E1511"
    readonly property color clay: "#CF7438"
    readonly property color lightClay: "#E39A58"
    readonly property color wine: "#862B20"
    readonly property color parchment: "#EBD9AE"
    readonly property color ivory: "#F7EDD3"
    readonly property color gold: "#D5A848"
    readonly property color olive: "#7C8447"
    readonly property color sea: "#1F5266"
    readonly property color umber: "#7A5632"

    readonly property color clear: "transparent"
    // The tint that leaves a picture as it is.
    readonly property color untinted: "white"
    // Laid over whatever is behind a modal window.
    readonly property color veil: "#B01E1511"
    // What a disabled control is made of.
    readonly property color stone: "#A39780"
    readonly property color darkStone: "#5E5548"

    // On parchment.
    readonly property color softInk: "#452C16"
    readonly property color good: "#2C6216"
    readonly property color bad: "#A02218"
    readonly property color track: "#BFA474"

    // On ink and wine.
    readonly property color lightGold: "#F0C870"
    readonly property color lightGood: "#A9C070"
    readonly property color lightBad: "#F0866A"
    readonly property color darkTrack: "#4A3826"

    readonly property string titleFont: "Linux Biolinum O"
    readonly property string bodyFont: "Gentium Book Plus"
    readonly property int smallestSize: 20
    readonly property int bodySize: 26
    readonly property int captionSize: 30
    readonly property int headingSize: 38
    readonly property int titleSize: 48

    readonly property int touchSize: 88
    readonly property int gap: 12
    readonly property int margin: 24
    readonly property int radius: 6
    readonly property int bandWidth: 24
    // The room that the HUD takes above a menu, below it, and along its foot from the left.
    readonly property int hudTop: 118
    readonly property int hudBottom: 156
    readonly property int hudLeft: 790
    // The icons of the running events stand down the left edge below the HUD, so many to a column; the room of two
    // full columns, with a gap round it, is kept clear of the city's plaques.
    readonly property int eventIconSize: 104
    readonly property int eventIconsPerColumn: 5
    readonly property point eventIconsOrigin: Qt.point(margin, hudTop + gap)
    readonly property int eventIconsRight: eventIconsOrigin.x + 2 * (eventIconSize + gap)
    readonly property int eventIconsBottom: eventIconsOrigin.y + eventIconsPerColumn * (eventIconSize + gap)

    // By how many pixels a pressed button shrinks.
    readonly property int pressDepth: 8
    readonly property int quick: 90
    // How long a border takes to change its colour.
    readonly property int recolour: 100

    // The colour of a control's face under the pointer.
    function touched(face: color, pressed: bool, hovered: bool): color {
        return pressed ? Qt.tint(face, "#55CF7438") : hovered ? Qt.tint(face, "#26F0C870") : face
    }
}
