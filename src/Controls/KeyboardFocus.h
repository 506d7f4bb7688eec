#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Search::Controls {

/// Whether an item holds the focus because the keyboard brought it there (Tab, Backtab or a
/// shortcut), which is when a control shows its focus mark; focus given by code or a click
/// shows none:
///   KeyboardFocus { id: keyboardFocus; target: root }   ...   shown: keyboardFocus.active
class KeyboardFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget NOTIFY targetChanged)
    Q_PROPERTY(bool active READ IsActive NOTIFY activeChanged)

public:
    using QObject::QObject;

    QQuickItem* Target() const { return _target; }
    void SetTarget(QQuickItem* target);
    bool IsActive() const { return _active; }

signals:
    void targetChanged();
    void activeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetActive(bool active);

    QPointer<QQuickItem> _target;
    bool _active = false;
};

} // namespace Tovrin::Search::Controls
