pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Platform
import Halcyon.Ui

// A name centred on a point of the map, with a halo that lifts it from land, sea and cloud.
Item {
    id: name

    required property LabelControl control
    property color color: Theme.ink
    property int size: 24
    property bool capitals: false
    readonly property real halfWidth: face.width / 2

    Repeater {
        model: 8

        Text {
            required property int index
            // An outline of the name, which it lies under on purpose.
            readonly property bool decoration: true

            x: face.x + 2 * Math.cos(index * Math.PI / 4)
            y: face.y + 2 * Math.sin(index * Math.PI / 4)
            text: face.text
            textFormat: Text.PlainText
            font: face.font
            lineHeight: face.lineHeight
            horizontalAlignment: Text.AlignHCenter
            color: Theme.ivory
        }
    }

    Text {
        id: face

        anchors.centerIn: parent
        text: name.capitals ? Markup.forCapitals(name.control.text) : name.control.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 0.95
        color: name.color
        font.family: Theme.titleFont
        font.bold: true
        font.pixelSize: name.size
        font.capitalization: name.capitals ? Font.AllUppercase : Font.MixedCase
        font.letterSpacing: name.capitals ? 4 : 0
        font.hintingPreference: Font.PreferNoHinting
    }
}
