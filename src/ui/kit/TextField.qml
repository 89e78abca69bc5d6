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
        enabled: field.usable
        maximumLength: field.control.maximumLength
        font.family: Theme.bodyFont
        font.pixelSize: field.size
        color: Theme.ink
        selectionColor: Theme.lightClay
        selectedTextColor: Theme.ink
        text: field.control.text

        // The control may refuse some of it, and then the binding above puts back what it holds.
        onTextEdited: field.control.type(text)
        onAccepted: field.control.submit()
        onEditingFinished: field.control.finish()
    }

    property int focusRequests: control.focusRequests
    onFocusRequestsChanged: input.forceActiveFocus()
    // Hidden, the line would still hold the keyboard, and the game would hear no key.
    onVisibleChanged: if (!visible) input.focus = false

    Text {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: input.text === "" && !input.activeFocus
        text: field.control.placeholder
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.bodyFont
        font.pixelSize: field.size
        font.italic: true
        color: Theme.stone
    }
}
