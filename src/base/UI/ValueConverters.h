#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::UI {

/// The conversions that views apply to bound values. Plain bools and colours need none:
/// `visible: flag`, `visible: !flag` and `color: value` say it in QML itself.
class ValueConverters : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Visible for any value but none (undefined, null or a null object); an empty text counts.
    static bool IsObjectVisible(const QVariant& value);
    /// Visible for a non-empty text only; any value of another type is hidden.
    static bool IsStringVisible(const QVariant& value);
    /// The address of a picture: a non-empty text that is an absolute http or https URI. Any
    /// other non-empty text is reported to the error log and shows no picture.
    static QUrl ToImageSource(const QVariant& value);

    Q_INVOKABLE bool objectVisible(const QVariant& value) const { return IsObjectVisible(value); }
    Q_INVOKABLE bool stringVisible(const QVariant& value) const { return IsStringVisible(value); }
    Q_INVOKABLE QUrl imageSource(const QVariant& value) const { return ToImageSource(value); }
};

} // namespace Tovrin::UI
