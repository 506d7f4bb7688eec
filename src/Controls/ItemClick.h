#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Search::Controls {

/// A list item's click: runs the item's own `clickCommand` when it has one and the command can
/// run, right after the caller's handler returns (the command may rebuild the caller's list). Rows call
/// `ItemClick.activate(viewModel)`.
class ItemClick : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Whether a command is to run. An item without a `clickCommand` (or with none set) is left alone.
    static bool Activate(QObject* item);
    /// Whether the item offers a command that can run now.
    static bool IsClickable(QObject* item);

    Q_INVOKABLE bool activate(QObject* item) const { return Activate(item); }
    Q_INVOKABLE bool clickable(QObject* item) const { return IsClickable(item); }
};

} // namespace Tovrin::Search::Controls
