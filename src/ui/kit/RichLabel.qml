pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Platform

// A label's text. Given a width it wraps; given too little room it shrinks, and at its smallest it is cut short.
Item {
    id: label

    property LabelControl control
    property string text: control ? control.text : ""
    property bool title: false
    property int size: title ? Theme.captionSize : Theme.bodySize
    property int minimumSize: Math.min(size, Theme.smallestSize)
    property bool bold: title
    property bool italic: false
    property bool capitals: false
    property real letterSpacing: 0
    property bool wraps: !title
    // A light colour tells that the ground is dark, and the colours in the text are lightened to suit.
    property color color: Theme.ink
    property int horizontalAlignment: Text.AlignLeft
    property int verticalAlignment: Text.AlignVCenter

    readonly property string spelled: capitals ? Markup.forCapitals(text) : text
    readonly property bool plain: Markup.isPlain(spelled)
    readonly property string shown: plain ? spelled : Markup.toHtml(spelled, size, Viewport.density,
                                                                     color.hslLightness > 0.5)

    visible: !control || control.visible
    implicitWidth: Math.ceil(natural.implicitWidth)
    implicitHeight: Math.ceil(natural.implicitHeight)

    component Words: Text {
        // A line's box is taller than its letters, so some of it may stand outside the label.
        // Nothing to show never overflows, however little room it has.
        readonly property bool overflows: label.shown !== ""
                                          && (contentWidth > width + 1 || contentHeight > height + label.size / 3)

        text: label.shown
        textFormat: label.plain ? Text.PlainText : Text.RichText
        color: label.color
        wrapMode: label.wraps ? Text.WordWrap : Text.NoWrap
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        font.family: label.title ? Theme.titleFont : Theme.bodyFont
        font.pixelSize: label.size
        font.bold: label.bold
        font.italic: label.italic
        font.capitalization: label.capitals ? Font.AllUppercase : Font.MixedCase
        font.letterSpacing: label.letterSpacing
        font.hintingPreference: Font.PreferNoHinting
    }

    Words {
        id: natural

        anchors.fill: parent
        visible: !(overflows && shrunk.count > 0)
        onOverflowsChanged: shrunk.refitSoon()
        onTextChanged: shrunk.refitSoon()
        onWidthChanged: shrunk.refitSoon()
        onHeightChanged: shrunk.refitSoon()
    }

    // A copy does the shrinking, so that the label's implicit size never depends on the room it was given.
    Repeater {
        id: shrunk

        function refit() {
            model = 0
            model = natural.overflows && label.width > 0 ? 1 : 0
        }

        // A text and its room change in several steps, and only the last one counts.
        function refitSoon() {
            if (natural.overflows || count > 0)
                Qt.callLater(refit) // qmllint disable
        }

        model: 0

        Words {
            required property int index

            visible: natural.overflows
            width: label.width / scale
            height: label.height / scale
            transformOrigin: Item.TopLeft

            Component.onCompleted: {
                const step = 1 / label.size
                while (overflows && scale - step >= label.minimumSize / label.size - step / 2)
                    scale -= step
                clip = overflows
                if (overflows) {
                    verticalAlignment = label.wraps ? Text.AlignTop : label.verticalAlignment
                    elide = Text.ElideRight
                }
            }
        }
    }
}
