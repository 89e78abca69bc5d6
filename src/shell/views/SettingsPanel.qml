pragma ComponentBehavior: Bound
import QtQuick
import Halcyon.Platform
import Halcyon.Ui
import Halcyon.Shell

Item {
    id: settings

    required property SettingsMenuView view

    readonly property int columnWidth: 720

    anchors.fill: parent
    z: view.depth
    visible: view.visible

    component Setting: Column {
        id: setting

        required property LabelControl caption
        required property SliderControl slider

        width: settings.columnWidth

        RichLabel {
            width: parent.width
            height: 48
            control: setting.caption
            size: Theme.captionSize
            wraps: false
        }
        WorkSlider {
            width: parent.width
            control: setting.slider
        }
    }

    InputShield {
        veiled: true
    }

    FramedPanel {
        id: panel

        anchors.centerIn: parent
        width: settings.columnWidth + 2 * padding
        height: content.height + 2 * padding

        Column {
            id: content

            x: panel.padding
            y: panel.padding
            width: settings.columnWidth
            spacing: Theme.gap

            RichLabel {
                width: parent.width
                height: Theme.touchSize
                control: settings.view.title
                title: true
                capitals: true
                letterSpacing: 3
                size: Theme.titleSize
                horizontalAlignment: Text.AlignHCenter
            }

            Setting { caption: settings.view.soundVolumeText; slider: settings.view.soundSlider }
            Setting { caption: settings.view.musicVolumeText; slider: settings.view.musicSlider }
            Setting { caption: settings.view.autoSaveText; slider: settings.view.autoSaveSlider }

            Column {
                id: display

                width: parent.width
                spacing: Theme.gap
                visible: settings.view.screenResolutionsRoot.visible

                ToggleBox {
                    width: parent.width
                    control: settings.view.windowedMode
                    label: settings.view.windowedModeText
                }

                Item {
                    width: parent.width
                    height: Theme.touchSize

                    RichLabel {
                        anchors.left: parent.left
                        anchors.right: chooser.left
                        anchors.rightMargin: Theme.gap
                        height: parent.height
                        control: settings.view.screenResolutionText
                        size: Theme.captionSize
                        wraps: false
                    }

                    Pressable {
                        id: chooser

                        anchors.right: parent.right
                        width: 340
                        height: parent.height
                        control: settings.view.screenResolutionsButton
                        selected: settings.view.screenResolutionsList.visible

                        Plate {
                            anchors.fill: parent
                            anchors.topMargin: 6
                            anchors.bottomMargin: 6
                            color: chooser.shade(Theme.ivory)
                            footColor: Theme.parchment
                            edgeWidth: chooser.selected ? 3 : 2
                            edgeColor: chooser.selected ? Theme.wine : Theme.ink
                            inlayColor: Theme.clay
                            inlayWidth: 1.2
                            elevation: chooser.down ? 0 : 3
                        }

                        RichLabel {
                            anchors.fill: parent
                            anchors.leftMargin: 26
                            anchors.rightMargin: 64
                            control: settings.view.selectedScreenResolutionLable
                            size: Theme.captionSize
                            wraps: false
                        }

                        Repeater {
                            model: [-40, 40]

                            Plate {
                                required property int modelData

                                x: chooser.width - 44 + (modelData < 0 ? -6 : 6) - width / 2
                                y: chooser.height / 2 - height / 2 + (chooser.selected ? 2 : -2)
                                width: 18
                                height: 5
                                rotation: chooser.selected ? modelData : -modelData
                                color: Theme.ink
                            }
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: Theme.touchSize + Theme.gap

                CommandButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: 400
                    view: settings.view.back
                    wine: true
                }
            }
        }

        Panel {
            id: options

            readonly property int shown: Math.min(5, sizes.count)

            // Above the chooser, so that it stays within the frame.
            x: content.x + content.width - width
            y: content.y + display.y + display.height - Theme.touchSize - height
            width: 340
            height: shown * Theme.touchSize + Math.max(0, shown - 1) * 4 + 2 * padding
            visible: settings.view.screenResolutionsList.visible
            z: 1
            covers: true

            ScrollList {
                id: sizes

                anchors.fill: parent
                anchors.margins: parent.padding
                spacing: 4
                model: settings.view.screenResolutions

                delegate: Pressable {
                    id: option

                    required property ResolutionOptionView view

                    width: sizes.scrolls ? sizes.rowWidth : sizes.width
                    height: Theme.touchSize
                    control: view.button
                    selected: view.selected

                    Plate {
                        anchors.fill: parent
                        color: option.selected ? Theme.parchment : option.shade(Theme.ivory)
                        edgeWidth: option.selected ? 3 : 0
                        edgeColor: Theme.wine
                        inlayWidth: 0
                    }

                    RichLabel {
                        anchors.fill: parent
                        anchors.leftMargin: 22
                        control: option.view.caption
                        size: Theme.captionSize
                        bold: option.selected
                        wraps: false
                    }
                }
            }
        }
    }
}
