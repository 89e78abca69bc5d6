import QtQuick
import Halcyon.Platform

// A line to type in, on ivory. What the player types is shown as plain text.
Item {
    id: field

    required property TextInputControl control
    property int size: Theme.captionSize

    readonly property bool usable: control.interactable

    visible: control.visible
    implicitWidth: 480
    implicitHeight: Theme.touchSize

    Plate {
        anchors.fill: parent
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        color: field.usable ? Theme.ivory : Theme.parchment
        footColor: Theme.parchment
        edgeWidth: input.activeFocus ? 3 : 2
        edgeColor: input.activeFocus ? Theme.wine : field.usable ? Theme.ink : Theme.stone
        inlayColor: Theme.clay
        inlayWidth: field.usable ? 1.2 : 0
        inlayInset: 5
        elevation: 0
    }

    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: 26
        anchors.rightMargin: 26
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        // A long line that is not being typed shows its beginning.
        autoScroll: activeFocus
        enabled: field.usable
        maximumLength: field.control.maximumLength
        font.family: Theme.bodyFont
        font.pixelSize: field.size
        color: Theme.ink
        selectionColor: Theme.lightClay
        selectedTextColor: Theme.ink
        text: field.control.text
        // Unless it is being typed, a line too long for the field ends in an ellipsis below, not in a sliced letter.
        opacity: longLine.visible ? 0 : 1

        // The control may refuse some of it, and then the binding above puts back what it holds.
        onTextEdited: field.control.type(text)
        // A hidden line keeps no keys from the game.
        onVisibleChanged: if (!visible) focus = false
        onAccepted: field.control.submit()
        onEditingFinished: field.control.finish()
    }

    function takeFocus() {
        if (!control.focusPending)
            return
        input.forceActiveFocus()
        if (input.activeFocus)
            control.tookFocus()
    }

    // A line in a list's new row is not yet in its window when it is made.
    Component.onCompleted: Qt.callLater(takeFocus) // qmllint disable

    Connections {
        target: field.control

        function onChanged() {
            field.takeFocus()
        }
    }

    Text {
        id: longLine

        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: !input.activeFocus && input.contentWidth > input.width
        text: input.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: input.font
        color: input.color
    }

    Text {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        // Only a line that can be typed in asks for a name.
        visible: input.text === "" && !input.activeFocus && field.usable
        text: field.control.placeholder
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.bodyFont
        font.pixelSize: field.size
        font.italic: true
        color: Theme.stone
    }
}
