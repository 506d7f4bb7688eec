import QtQuick
import Tovrin.Search.Controls

// Shows the view that `selector` picks for `viewModel`, made with that view model as its
// `viewModel`; a new view model makes a new view, and none (or a miss of the selector) shows
// nothing. A view ends at once with its view model. The host is as tall as the view wants and
// as wide as it is given.
Item {
    id: root

    property TemplateSelector selector: null
    property var viewModel: null
    // The view takes the host's height too (a page, a tab), instead of its own.
    property bool fillHeight: false
    readonly property Item view: root._view

    property Item _view: null
    property bool _completed: false

    function _rebuild() {
        if (!root._completed)
            return;
        if (root._view !== null) {
            root._view.destroy();
            root._view = null;
        }
        if (root.selector === null || root.viewModel === null)
            return;
        const component = root.selector.select(root.viewModel);
        if (component === null)
            return;
        const properties = {
            "viewModel": root.viewModel,
            "width": Qt.binding(() => root.width)
        };
        if (root.fillHeight)
            properties.height = Qt.binding(() => root.height);
        root._view = component.createObject(root, properties);
        ViewTie.tie(root._view, root.viewModel);
    }

    implicitWidth: root._view !== null ? root._view.implicitWidth : 0
    implicitHeight: root._view !== null ? root._view.implicitHeight : 0

    onViewModelChanged: root._rebuild()
    onSelectorChanged: root._rebuild()
    Component.onCompleted: {
        root._completed = true;
        root._rebuild();
    }
}
