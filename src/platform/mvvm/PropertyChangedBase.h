#pragma once

#include <utility>

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Mvvm {

/// The base of every bindable object. A bindable property is a Q_PROPERTY whose NOTIFY signal
/// is both the binding's notification and the C++ change event, and whose setter is one line:
///
///     void SetText(QString text) { SetProperty(_text, std::move(text), &SearchViewModel::textChanged); }
class PropertyChangedBase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    using QObject::QObject;

protected:
    /// Stores the value only when it differs from the field, then emits the property's NOTIFY
    /// signal. Returns whether the value changed.
    template <class Owner, class T, class U> bool SetProperty(T& field, U&& value, void (Owner::*notify)())
    {
        static_assert(std::is_base_of_v<PropertyChangedBase, Owner>);
        if (field == value)
            return false;
        field = std::forward<U>(value);
        (static_cast<Owner*>(this)->*notify)();
        return true;
    }
};

} // namespace Tovrin::Mvvm
