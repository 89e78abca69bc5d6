import QtQuick

// A list that scrolls when it must. Its delegates are `rowWidth` wide, which leaves room for the bar.
ListView {
    id: list

    readonly property bool scrolls: contentHeight > height
    readonly property real rowWidth: width - bar.width

    clip: true
    spacing: Theme.gap
    interactive: scrolls
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar {
        id: bar

        parent: list
        anchors.right: parent.right
        height: parent.height
        flickable: list
    }
}
