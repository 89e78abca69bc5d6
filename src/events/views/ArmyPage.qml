pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Platform
import Halcyon.Ui
import Halcyon.Events

// The table of forces on the left; the army's pay and its dismissal on the right.
Item {
    id: page

    required property OverviewArmyOption view

    anchors.fill: parent
    visible: view.visible

    component Heading: RichLabel {
        width: parent.width
        height: 44
        title: true
        capitals: true
        letterSpacing: 2
        size: Theme.bodySize + 2
        color: Theme.wine
    }

    Column {
        id: table

        width: parent.width * 0.62
        spacing: 0

        Repeater {
            model: page.view.items

            RichLabel {
                required property LabelControl view
                required property int index

                width: table.width
                height: 40
                control: view
                bold: index === 0
                wraps: false
            }
        }

        RichLabel {
            width: table.width
            height: page.height - 13 * 40
            control: page.view.infoTitle
            verticalAlignment: Text.AlignTop
        }
    }

    Plate {
        id: rule

        anchors { left: table.right; leftMargin: Theme.margin; top: parent.top; bottom: parent.bottom }
        width: 2
        color: Theme.clay
    }

    Column {
        anchors { left: rule.right; leftMargin: Theme.margin; right: parent.right }
        spacing: Theme.gap

        Heading { control: page.view.upkeepTitle }
        WorkSlider { width: parent.width; control: page.view.upkeepSlider }
        RichLabel { width: parent.width; height: 44; control: page.view.upkeepEffect; size: 28 }
        TextButton { width: parent.width; control: page.view.upkeepButton; label: page.view.upkeepAction }

        Item { width: 1; height: Theme.margin }

        Heading { control: page.view.dismissTitle }
        WorkSlider { width: parent.width; color: Theme.umber; control: page.view.dismissSlider }
        RichLabel { width: parent.width; height: 44; control: page.view.dismissEffect; size: 28 }
        TextButton { width: parent.width; control: page.view.dismissButton; label: page.view.dismissAction }
    }
}
