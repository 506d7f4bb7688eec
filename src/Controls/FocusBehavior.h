#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Search::Controls {

/// Mirrors an item's active focus into `isFocused` and back, so that a view model can focus or
/// unfocus a text box:
///   FocusBehavior { target: searchBar; isFocused: vm.isSearchBarFocused
///                   onIsFocusedChanged: vm.isSearchBarFocused = isFocused }
/// True focuses the target; false moves the focus on to the next item in tab order, or to
/// `releaseTo` when set: an item after the target that is no tab stop itself, from which Tab and
/// Backtab go on in tab order, so that the next Tab reaches what follows the target at that moment
/// (a control that showed up meanwhile included). A value set before the target is in a window is
/// applied once it is.
class FocusBehavior : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget NOTIFY targetChanged)
    Q_PROPERTY(bool isFocused READ IsFocused WRITE SetIsFocused NOTIFY isFocusedChanged)
    Q_PROPERTY(QQuickItem* releaseTo READ ReleaseTo WRITE SetReleaseTo NOTIFY releaseToChanged)

public:
    using QObject::QObject;

    QQuickItem* Target() const { return _target; }
    void SetTarget(QQuickItem* target);
    bool IsFocused() const { return _isFocused; }
    void SetIsFocused(bool focused);
    QQuickItem* ReleaseTo() const { return _releaseTo; }
    void SetReleaseTo(QQuickItem* item);

signals:
    void targetChanged();
    void isFocusedChanged();
    void releaseToChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnFocusChanged();
    void UpdateFocus(bool focused);

    QPointer<QQuickItem> _target;
    QPointer<QQuickItem> _releaseTo;
    QMetaObject::Connection _focusConnection;
    QMetaObject::Connection _windowConnection;
    bool _isFocused = false;
    bool _isInternalUpdate = false;
};

} // namespace Tovrin::Search::Controls
