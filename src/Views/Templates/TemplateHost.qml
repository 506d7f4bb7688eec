import QtQuick
import Tovrin.Search.Controls

// Shows one view model with the template that the selector picks for its class. The row is made
// with its view model set from the start, so its typed required property is never unset; a new
// view model makes a new row, so nothing of the previous one stays on screen.
Item {
    id: host

    required property QtObject viewModel
    required property TemplateSelector selector
    property Item row: null

    implicitHeight: host.row ? host.row.implicitHeight : 0
    onViewModelChanged: host.rebuild()
    Component.onCompleted: host.rebuild()

    function rebuild() {
        if (host.row)
            host.row.destroy();
        host.row = null;
        const template = host.viewModel ? host.selector.select(host.viewModel) : null;
        if (template)
            host.row = template.createObject(host, { viewModel: host.viewModel, width: Qt.binding(() => host.width) });
    }
}
