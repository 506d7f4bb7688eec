#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Mvvm {

/// An action that a view invokes: `command.execute()` when `command.canExecute()`. The
/// `executable` property is canExecute without a parameter, for bindings such as `enabled`.
class Command : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Commands come from view models")
    Q_PROPERTY(bool executable READ IsExecutable NOTIFY canExecuteChanged)

public:
    using QObject::QObject;

    virtual void Execute(const QVariant& parameter) = 0;
    virtual bool CanExecute(const QVariant& parameter) const = 0;

    bool IsExecutable() const { return CanExecute({}); }

    /// For views: whatever Execute throws goes to the unhandled-exception handler, since it
    /// cannot travel through the view.
    Q_INVOKABLE void execute(const QVariant& parameter = {});
    Q_INVOKABLE bool canExecute(const QVariant& parameter = {}) const;

signals:
    void canExecuteChanged();
};

} // namespace Tovrin::Mvvm
