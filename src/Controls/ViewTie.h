#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Search::Controls {

/// Ends a view the moment its view model ends, before the view's bindings would read the null
/// that the view model leaves behind (a list may free its rows before its views let go of them).
///   ViewTie.tie(view, viewModel)
class ViewTie : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Deletes `view` when `viewModel` is destroyed; nothing once the view has gone first.
    Q_INVOKABLE static void tie(QObject* view, QObject* viewModel);
};

} // namespace Tovrin::Search::Controls
