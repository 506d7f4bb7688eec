import QtQuick
import QtQuick.Layouts
import QtWebEngine
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes
import Tovrin.Search.Views

// The in-app browser page: a web view under a title strip in the colours of the link that opened
// it, the load's state over the view with a retry, and back through the view's history. The
// only page that imports the web engine: the engine starts when this page first opens. Outside
// pages get no channel into the app, a private profile, no plugins and no local files, and a bad
// certificate is refused. The view model may go before the page has left: its reads are null-safe.
FocusScope {
    id: page

    required property WebBrowserViewModel viewModel

    readonly property alias webView: web
    // What the view model drives: the web view through the engine's QML interface.
    readonly property WebEngineWebView webViewAdapter: WebEngineWebView {
        view: web
    }

    focus: true

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Rectangle {
        id: titleStrip
        objectName: "titleStrip"
        width: parent.width
        height: visible ? Theme.touchTarget + 2 * Theme.spacingTiny : 0
        visible: page.viewModel?.isTitleVisible ?? false
        color: page.viewModel?.titleBackgroundColor ?? Theme.background

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacingTiny
            anchors.rightMargin: Theme.spacing
            spacing: Theme.spacingSmall
            IconButton {
                objectName: "back"
                glyph: Icons.arrowBack
                color: page.viewModel?.titleForegroundColor ?? Theme.textPrimary
                text: qsTrId("Browser.Back")
                onClicked: page.viewModel?.goBack()
            }
            PlainText {
                objectName: "title"
                Layout.fillWidth: true
                text: page.viewModel?.title ?? ""
                color: page.viewModel?.titleForegroundColor ?? Theme.textPrimary
                font.pixelSize: Theme.fontSubtitle
                font.weight: Font.Medium
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.role: Accessible.Heading
            }
        }
    }

    WebEngineView {
        id: web
        objectName: "webView"
        anchors.top: titleStrip.visible ? titleStrip.bottom : backBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        focus: true
        profile: WebEngineProfile {
            offTheRecord: true
        }
        settings.errorPageEnabled: false
        settings.fullScreenSupportEnabled: true
        settings.pluginsEnabled: false
        settings.localContentCanAccessFileUrls: false
        settings.javascriptCanAccessClipboard: false
        settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
        Accessible.role: Accessible.Document
        Accessible.name: page.viewModel?.title ?? ""

        onLoadingChanged: loadingInfo => page.webViewAdapter.reportLoading(loadingInfo.status)
        onNavigationRequested: request => page.webViewAdapter.decideNavigation(request)
        onNewWindowRequested: request => page.webViewAdapter.openNewWindow(request)
        onCertificateError: error => error.rejectCertificate()
        onFullScreenRequested: request => request.accept()
    }

    // A failed load covers the empty view; a running one shows its ring over the page.
    Rectangle {
        anchors.fill: web
        color: Theme.background
        visible: state.failed
    }
    RequestStateNewControl {
        id: state
        objectName: "requestState"
        anchors.centerIn: web
        width: web.width
        requestState: page.viewModel?.state ?? 0
        onRetry: page.viewModel?.retryCommand.execute()
    }

    // Without a title strip the way back stays in reach, on a plain bar of the app's own, except
    // while content plays full screen.
    Rectangle {
        id: backBar
        objectName: "backBar"
        width: parent.width
        height: visible ? Theme.touchTarget + 2 * Theme.spacingTiny : 0
        visible: !titleStrip.visible && !web.isFullScreen
        color: Theme.surface
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.borderWidth
            color: Theme.divider
        }
        IconButton {
            x: Theme.spacingTiny
            anchors.verticalCenter: parent.verticalCenter
            glyph: Icons.arrowBack
            color: Theme.textPrimary
            text: qsTrId("Browser.Back")
            onClicked: page.viewModel?.goBack()
        }
    }

    Component.onCompleted: page.viewModel.attachWebView(page.webViewAdapter)
}
