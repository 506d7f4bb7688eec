import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The settings page: the region that local results and the home page use. Normally a switch for
// region detection, the current region's button (which opens the search while detection is off)
// and the location privacy link; in search mode a text box takes a region's name and the list of
// regions (the recent ones while the box is empty) takes the place of the normal controls.
// Leaving the box without a choice ends search mode.
FocusScope {
    id: page

    required property SettingsViewModel viewModel

    // A page left for good loses its view model while it is still on its way out: everything
    // is read null-safely, and nothing is written back without one.
    readonly property bool selecting: page.viewModel?.isSelectingRegion ?? false
    readonly property bool detecting: page.viewModel?.isRegionDetectionEnabled ?? false
    readonly property string regionName: page.viewModel?.regionName ?? ""

    function _run(command) {
        if (command && command.canExecute())
            command.execute();
    }
    function _setSelecting(selecting) {
        if (page.viewModel)
            page.viewModel.isSelectingRegion = selecting;
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background

        // A tap beside the controls takes the focus from the search box, which ends search mode.
        MouseArea {
            anchors.fill: parent
            onPressed: mouse => {
                focusSink.forceActiveFocus();
                mouse.accepted = false;
            }
        }
    }
    Item {
        id: focusSink
        objectName: "focusSink"
        activeFocusOnTab: false
    }

    IconButton {
        id: back
        objectName: "back"
        x: Theme.spacingTiny
        y: Theme.spacingTiny
        glyph: Icons.arrowBack
        text: qsTrId("Settings.Back")
        onClicked: page.viewModel?.goBack()
    }

    PageColumn {
        anchors.top: back.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        PlainText {
            id: title
            width: parent.width
            text: qsTrId("Settings.Title")
            font.pixelSize: Theme.fontTitle
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
        }

        Column {
            id: normalControls
            objectName: "normalControls"
            anchors.top: title.bottom
            anchors.topMargin: Theme.spacing
            width: parent.width
            spacing: Theme.spacing
            visible: !page.selecting

            Card {
                width: parent.width

                Column {
                    width: parent.width
                    spacing: Theme.spacingSmall

                    PlainText {
                        width: parent.width
                        text: qsTrId("Settings.Region")
                        font.pixelSize: Theme.fontSubtitle
                        font.weight: Font.DemiBold
                        Accessible.role: Accessible.Heading
                    }
                    ToggleSwitch {
                        id: detection
                        objectName: "detectionSwitch"
                        width: parent.width
                        text: qsTrId("Settings.RegionDetection")
                        checked: page.detecting
                        onToggled: page.viewModel.isRegionDetectionEnabled = detection.checked
                    }
                    PlainText {
                        width: parent.width
                        text: qsTrId("Settings.RegionDetectionHint")
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontCaption
                        wrapMode: Text.WordWrap
                    }
                    ButtonBase {
                        id: regionButton
                        objectName: "regionButton"
                        width: parent.width
                        leftPadding: Theme.spacing
                        rightPadding: Theme.spacing
                        topPadding: Theme.spacingSmall
                        bottomPadding: Theme.spacingSmall
                        // Disabled while the region is detected; the name still shows.
                        enabled: !page.detecting
                        command: page.viewModel?.selectRegionCommand ?? null
                        text: qsTrId("Settings.ChosenRegion") + " " + page.regionName
                        contentItem: Column {
                            PlainText {
                                width: parent.width - Theme.iconSize - Theme.spacingSmall
                                text: qsTrId("Settings.ChosenRegion")
                                color: Theme.textSecondary
                                font.pixelSize: Theme.fontCaption
                            }
                            PlainText {
                                objectName: "regionName"
                                width: parent.width - Theme.iconSize - Theme.spacingSmall
                                text: page.regionName
                                font.pixelSize: Theme.fontSubtitle
                                elide: Text.ElideRight
                            }
                        }
                        IconGlyph {
                            anchors.right: parent.right
                            anchors.rightMargin: regionButton.rightPadding
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: Icons.chevronRight
                            color: Theme.textSecondary
                            visible: regionButton.enabled
                        }
                        background: Rectangle {
                            radius: Theme.radiusSmall
                            opacity: regionButton.enabled ? 1 : 0.6
                            color: regionButton.pressed ? Theme.pressed : regionButton.hovered ? Theme.hover : Theme.surfaceSunken
                            FocusRing {
                                shown: regionButton.visualFocus
                                cornerRadius: parent.radius
                            }
                        }
                    }
                }
            }

            TextButton {
                objectName: "locationSettingsButton"
                kind: TextButton.Flat
                // The glyph lines up with the card's content.
                leftPadding: Theme.spacing
                glyph: Icons.place
                text: qsTrId("Settings.LocationPrivacy")
                command: page.viewModel?.openLocationSettingsCommand ?? null
            }
        }

        Item {
            id: search
            objectName: "regionSearch"
            anchors.top: title.bottom
            anchors.topMargin: Theme.spacing
            anchors.bottom: parent.bottom
            width: parent.width
            visible: page.selecting

            InputField {
                id: searchBox
                objectName: "regionSearchBox"
                width: parent.width
                placeholderText: qsTrId("Settings.RegionSearchPlaceholder")
                inputMethodHints: Qt.ImhNoPredictiveText
                // Written back on the user's change only; the view model ignores an equal text.
                text: page.viewModel?.regionSearchText ?? ""
                onTextEdited: page.viewModel.regionSearchText = searchBox.text
                Keys.onReturnPressed: page._run(page.viewModel?.selectTypedRegionCommand ?? null)
                Keys.onEnterPressed: page._run(page.viewModel?.selectTypedRegionCommand ?? null)
            }
            FocusBehavior {
                target: searchBox
                isFocused: page.selecting
                onIsFocusedChanged: page._setSelecting(isFocused)
            }

            PlainText {
                id: listTitle
                objectName: "regionListTitle"
                anchors.top: searchBox.bottom
                anchors.topMargin: Theme.spacing
                width: parent.width
                // The recent regions while nothing is typed; a hint when the list is empty.
                text: regions.count > 0 ? (searchBox.text.length > 0 ? "" : qsTrId("Settings.RecentRegions")) : searchBox.text.length > 0 ? qsTrId("Settings.NoRegions") : qsTrId("Settings.RegionSearchHint")
                visible: text.length > 0
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.WordWrap
            }

            ListView {
                id: regions
                objectName: "regionList"
                anchors.top: listTitle.visible ? listTitle.bottom : searchBox.bottom
                anchors.topMargin: Theme.spacingSmall
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                model: page.viewModel?.suggestedRegions ?? null
                Accessible.role: Accessible.List
                Accessible.name: qsTrId("Settings.Region")

                FocusInSight {
                    flickable: regions
                }

                // qmllint disable unqualified
                delegate: ButtonBase {
                    id: row
                    required property RegionViewModel viewModel
                    objectName: "regionRow"
                    width: ListView.view.width
                    leftPadding: Theme.spacing
                    rightPadding: Theme.spacing
                    text: row.viewModel?.name ?? ""
                    command: row.viewModel?.selectCommand ?? null
                    contentItem: Row {
                        spacing: Theme.spacing
                        IconGlyph {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: searchBox.text.length > 0 ? Icons.place : Icons.history
                            color: Theme.textSecondary
                        }
                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: row.availableWidth - Theme.iconSize - Theme.spacing
                            text: row.text
                            // One line, centred on the glyph.
                            lineHeight: 1
                            elide: Text.ElideRight
                        }
                    }
                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: row.pressed ? Theme.pressed : row.hovered ? Theme.hover : "transparent"
                        FocusRing {
                            shown: row.visualFocus
                            cornerRadius: parent.radius
                        }
                    }
                    Accessible.role: Accessible.ListItem
                }
                // qmllint enable unqualified
            }
        }
    }
}
