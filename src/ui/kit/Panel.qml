import QtQuick

// A parchment plaque. Its contents keep `padding` from its edges.
Plate {
    property bool selected: false
    // Set where the plaque is drawn over whatever lies beneath, as a tooltip or a cloud is.
    property bool covers: false
    readonly property int padding: 16

    color: Theme.ivory
    footColor: Theme.parchment
    edgeWidth: selected ? 5 : 2.5
    edgeColor: selected ? Theme.wine : Theme.ink
    inlayColor: selected ? Theme.gold : Theme.clay
    inlayWidth: selected ? 3 : 1.2
    inlayInset: selected ? 5 : 5.5
    elevation: 8
}
