import QtQuick
import Tovrin.Search.Themes

// The shared face of the request-state controls: `requestState` is a view model's
// RequestState (0 idle: nothing, 1 loading: the ring, 2 no data: a note when `showsNoData`,
// 3 error: a note and a retry button, which emits `retryRequested`).
Item {
    id: root

    property int requestState: 0
    property bool showsNoData: true
    signal retryRequested

    readonly property alias progressRing: progressRing
    readonly property alias noDataText: noDataText
    readonly property alias errorText: errorText
    readonly property alias retryButton: retryButton
    readonly property bool loading: root.requestState === 1
    readonly property bool noData: root.requestState === 2 && root.showsNoData
    readonly property bool failed: root.requestState === 3

    implicitWidth: 320
    implicitHeight: root.loading || root.noData || root.failed ? column.implicitHeight + 2 * Theme.spacingLarge : 0
    visible: root.implicitHeight > 0

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing, 400)
        spacing: Theme.spacingSmall

        Spinner {
            id: progressRing
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.loading
            running: root.loading
        }
        IconGlyph {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.noData || root.failed
            glyph: root.failed ? Icons.cloudOff : Icons.searchOff
            font.pixelSize: Theme.iconSizeLarge
            color: root.failed ? Theme.error : Theme.textSecondary
        }
        PlainText {
            id: noDataText
            width: parent.width
            visible: root.noData
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.DemiBold
            text: qsTrId("Controls.NoData")
        }
        PlainText {
            width: parent.width
            visible: root.noData
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            text: qsTrId("Controls.NoDataHint")
        }
        PlainText {
            id: errorText
            width: parent.width
            visible: root.failed
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.DemiBold
            text: qsTrId("Controls.Error")
        }
        PlainText {
            width: parent.width
            visible: root.failed
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            text: qsTrId("Controls.ErrorHint")
        }
        Item {
            width: 1
            height: Theme.spacingSmall
            visible: root.failed
        }
        TextButton {
            id: retryButton
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.failed
            kind: TextButton.Tonal
            glyph: Icons.refresh
            text: qsTrId("Controls.Retry")
            onClicked: root.retryRequested()
        }
    }
}
