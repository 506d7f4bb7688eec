import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes
import Tovrin.Search.Views

// The app's root page: the search bar, the home page, the results pivot with the request state
// of a search, the suggestion panel that slides in over the results, and the command bar, which
// gives way to the on-screen keyboard.
FocusScope {
    id: page

    required property MainViewModel viewModel

    // The results are pushed down by the suggestion panel's height less this.
    readonly property int headerHeight: 50
    // Milliseconds of the slide per pixel of the suggestion panel's height.
    readonly property real animationSpeed: 1.7
    readonly property bool suggestVisibility: page.viewModel ? page.viewModel.suggestVisibility : false
    // Read once, at the start: the interface language decides it for the app's life.
    property bool speechAvailable: false

    readonly property alias searchBar: searchBar
    readonly property alias suggest: suggest
    readonly property alias serpControl: serpControl
    readonly property alias commandBar: commandBar
    readonly property alias requestState: requestState

    // Slides the suggestion panel in or out and pushes the results down or back up with it.
    function beginAnimation() {
        const height = suggest.suggestHeight();
        const hiding = !page.suggestVisibility;
        const duration = height * page.animationSpeed;
        storyboard.stop();
        serpAnimation.from = serpShift.y;
        serpAnimation.to = hiding ? 0 : height - page.headerHeight;
        serpAnimation.duration = duration;
        // From where the panel is, unless it is to change its visibility.
        suggestAnimation.from = suggest.shown === page.suggestVisibility ? suggestShift.y : hiding ? 0 : -height;
        suggestAnimation.to = hiding ? -height : 0;
        suggestAnimation.duration = duration;
        if (page.suggestVisibility)
            suggest.shown = true;
        storyboard.start();
    }

    property bool _hasResults: false
    function _noteResults() {
        const verticals = page.viewModel ? page.viewModel.verticals : null;
        if (verticals !== null && verticals.count > 0)
            page._hasResults = true;
    }

    function _run(command) {
        if (command && command.canExecute())
            command.execute();
    }
    function _enter() {
        if (page.viewModel && !page.viewModel.suggest.activateHighlighted())
            page._run(page.viewModel.searchCommand);
    }

    // The search bar's text and selection follow the view model's, both ways; each side ignores
    // a value equal to its own.
    function _textFromViewModel() {
        if (page.viewModel && searchBar.text !== page.viewModel.text)
            searchBar.text = page.viewModel.text;
    }
    function _selectionFromViewModel() {
        if (!page.viewModel)
            return;
        const start = page.viewModel.searchBarSelectionStart;
        const end = start + page.viewModel.searchBarSelectionLength;
        if (searchBar.selectionStart !== start || searchBar.selectionEnd !== end)
            searchBar.select(start, end);
    }
    function _selectionToViewModel() {
        if (page.viewModel)
            page.viewModel.setSearchBarSelection(searchBar.selectionStart, searchBar.selectionEnd - searchBar.selectionStart);
    }

    Component.onCompleted: {
        page._noteResults();
        page.speechAvailable = page.viewModel ? page.viewModel.isSpeechRecognizerAvailable : false;
        page._textFromViewModel();
        suggest.shown = page.suggestVisibility;
        if (page.suggestVisibility)
            suggestShift.y = 0;
        else
            suggestShift.y = -suggest.suggestHeight();
    }

    Connections {
        target: page.viewModel ? page.viewModel.verticals : null
        function onCountChanged() {
            page._noteResults();
        }
    }

    Connections {
        target: page.viewModel
        function onTextChanged() {
            page._textFromViewModel();
        }
        function onSearchBarSelectionStartChanged() {
            page._selectionFromViewModel();
        }
        function onSearchBarSelectionLengthChanged() {
            page._selectionFromViewModel();
        }
        function onSuggestVisibilityChanged() {
            page.beginAnimation();
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    PageColumn {
        id: column
        anchors.fill: parent

        Item {
            id: searchArea
            width: parent.width
            height: searchBar.visible ? searchBar.height + 2 * Theme.spacingSmall : 0
            z: 2

            Rectangle {
                anchors.fill: parent
                visible: searchBar.visible
                color: Theme.background
            }

            // With results or suggestions up, the way back to the home page for a mouse.
            IconButton {
                id: backButton
                objectName: "back"
                anchors.verticalCenter: searchBar.verticalCenter
                visible: searchBar.visible && (page.viewModel ? page.viewModel.backButtonVisibility : false)
                glyph: Icons.arrowBack
                text: qsTrId("Main.Back")
                onClicked: page.viewModel?.goBack()
            }
            SearchBar {
                id: searchBar
                objectName: "searchBar"
                x: backButton.visible ? backButton.width + Theme.spacingTiny : 0
                y: Theme.spacingSmall
                width: parent.width - x
                visible: page.viewModel ? page.viewModel.isSearchBarVisible : true
                clearCommand: page.viewModel ? page.viewModel.clearTextCommand : null
                speechCommand: page.viewModel ? page.viewModel.speechCommand : null

                onTextChanged: {
                    if (page.viewModel && page.viewModel.text !== searchBar.text)
                        page.viewModel.text = searchBar.text;
                }
                onSelectionStartChanged: page._selectionToViewModel()
                onSelectionEndChanged: page._selectionToViewModel()
                // Up and Down move over the suggestions while the focus stays here; Return taps the
                // highlighted one, or searches.
                Keys.onUpPressed: event => event.accepted = page.viewModel?.suggest.moveHighlight(-1) ?? false
                Keys.onDownPressed: event => event.accepted = page.viewModel?.suggest.moveHighlight(1) ?? false
                Keys.onReturnPressed: page._enter()
                Keys.onEnterPressed: page._enter()
            }
            FocusBehavior {
                id: searchFocus
                target: searchBar
                // After a search the next Tab goes to what the search shows: the results, or the
                // failed state's retry.
                releaseTo: body
                isFocused: page.viewModel ? page.viewModel.isSearchBarFocused : false
                onIsFocusedChanged: {
                    if (page.viewModel)
                        page.viewModel.isSearchBarFocused = searchFocus.isFocused;
                }
            }
        }

        Item {
            id: body
            // On the home page the search bar lies over the list: were the list to move down with
            // it, the bar's own appearance would bring the home page's search box back into view.
            anchors.top: kavloBorder.visible ? parent.top : searchArea.bottom
            anchors.bottom: commandBar.visible ? commandBar.top : keyboard.top
            width: parent.width
            clip: true

            Item {
                id: kavloBorder
                objectName: "kavloBorder"
                anchors.fill: parent
                visible: page.viewModel ? page.viewModel.kavloVisibility : false

                ViewHost {
                    anchors.fill: parent
                    fillHeight: true
                    viewModel: page.viewModel ? page.viewModel.kavlo : null
                    selector: TemplateSelector {
                        viewFolder: Qt.resolvedUrl("Kavlo/")
                    }
                }
            }

            // The pivot is made with the first results, not at the start.
            Loader {
                id: serpControl
                objectName: "serpControl"
                width: parent.width
                height: parent.height
                active: page._hasResults
                transform: Translate {
                    id: serpShift
                    objectName: "serpShift"
                }
                // qmllint disable unqualified
                sourceComponent: SerpControl {
                    viewModel: page.viewModel
                }
                // qmllint enable unqualified
            }

            // The request state is made when a search first shows it, not for the first frame.
            Loader {
                id: requestState
                objectName: "searchState"

                readonly property bool shown: page.viewModel ? page.viewModel.stateVisibility : false
                readonly property RequestStateControl control: requestState.item as RequestStateControl
                readonly property Item retryButton: requestState.control ? requestState.control.retryButton : null

                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.pivotHeaderHeight + Theme.spacingLarge + serpShift.y
                width: parent.width
                active: false
                visible: requestState.shown && requestState.control !== null && requestState.control.implicitHeight > 0
                onShownChanged: {
                    if (requestState.shown)
                        requestState.active = true;
                }
                // qmllint disable unqualified
                sourceComponent: RequestStateControl {
                    requestState: page.viewModel?.state ?? 0
                    retryCommand: page.viewModel ? page.viewModel.searchCommand : null
                }
                // qmllint enable unqualified
            }

            SuggestView {
                id: suggest
                objectName: "suggest"
                width: parent.width
                maximumHeight: Math.max(Theme.controlHeight * 3, body.height - Theme.spacing)
                viewModel: page.viewModel ? page.viewModel.suggest : null
                z: 1
                transform: Translate {
                    id: suggestShift
                    objectName: "suggestShift"
                }
                onSuggestHeightChanged: page.beginAnimation()
            }
        }

        InputPanePlaceholder {
            id: keyboard
            anchors.bottom: parent.bottom
            width: parent.width
            height: implicitHeight
        }

        Row {
            id: commandBar
            objectName: "commandBar"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            height: Theme.touchTarget + 2 * Theme.spacingTiny
            spacing: Math.max(0, Math.min(Theme.spacingLarge, (column.columnWidth - 6 * Theme.touchTarget) / 5))
            // The on-screen keyboard takes its place while shown.
            visible: keyboard.implicitHeight <= 0
            Accessible.role: Accessible.ToolBar
            Accessible.name: qsTrId("Main.Commands")

            IconButton {
                objectName: "searchButton"
                anchors.verticalCenter: parent.verticalCenter
                glyph: Icons.search
                text: qsTrId("Main.Search")
                command: page.viewModel ? page.viewModel.focusSearchBarCommand : null
            }
            IconButton {
                objectName: "scannerButton"
                anchors.verticalCenter: parent.verticalCenter
                glyph: Icons.qrCodeScanner
                text: qsTrId("Main.Scanner")
                command: page.viewModel ? page.viewModel.scannerCommand : null
            }
            IconButton {
                objectName: "speechButton"
                anchors.verticalCenter: parent.verticalCenter
                glyph: Icons.mic
                text: qsTrId("Main.Speech")
                command: page.speechAvailable ? page.viewModel.speechCommand : null
                visible: page.speechAvailable
            }
            IconButton {
                objectName: "clearHistoryButton"
                anchors.verticalCenter: parent.verticalCenter
                glyph: Icons.deleteSweep
                text: qsTrId("Main.ClearHistory")
                command: page.viewModel ? page.viewModel.clearHistoryCommand : null
            }
            IconButton {
                objectName: "settingsButton"
                anchors.verticalCenter: parent.verticalCenter
                glyph: Icons.settings
                text: qsTrId("Main.Settings")
                command: page.viewModel ? page.viewModel.settingsCommand : null
            }
            IconButton {
                objectName: "aboutButton"
                anchors.verticalCenter: parent.verticalCenter
                glyph: Icons.info
                text: qsTrId("Main.About")
                command: page.viewModel ? page.viewModel.aboutCommand : null
            }
        }
    }

    ParallelAnimation {
        id: storyboard
        objectName: "storyboard"
        NumberAnimation {
            id: serpAnimation
            objectName: "serpAnimation"
            target: serpShift
            property: "y"
            easing.type: Easing.OutExpo
        }
        NumberAnimation {
            id: suggestAnimation
            objectName: "suggestAnimation"
            target: suggestShift
            property: "y"
            easing.type: Easing.OutExpo
        }
        // A panel that slid out is collapsed at the end.
        onFinished: suggest.shown = page.suggestVisibility
    }
}
