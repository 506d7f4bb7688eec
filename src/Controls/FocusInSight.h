#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Search::Controls {

/// Scrolls a Flickable or ListView so that the item holding the keyboard focus inside it stays in
/// sight: Tab to a control below the fold and the page follows it, with `margin` to spare.
///   Flickable { id: page; FocusInSight { flickable: page } }
class FocusInSight : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flickable READ Flickable WRITE SetFlickable NOTIFY flickableChanged)
    Q_PROPERTY(qreal margin READ Margin WRITE SetMargin NOTIFY marginChanged)

public:
    using QObject::QObject;

    QQuickItem* Flickable() const { return _flickable; }
    void SetFlickable(QQuickItem* flickable);
    qreal Margin() const { return _margin; }
    void SetMargin(qreal margin);

signals:
    void flickableChanged();
    void marginChanged();

private:
    void FollowWindow();
    void BringFocusIntoSight();

    QPointer<QQuickItem> _flickable;
    QMetaObject::Connection _windowConnection;
    QMetaObject::Connection _focusConnection;
    qreal _margin = 8;
};

} // namespace Tovrin::Search::Controls
