#include "Controls/FocusBehavior.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace Tovrin::Search::Controls {

void FocusBehavior::SetTarget(QQuickItem* target)
{
    if (target == _target)
        return;
    disconnect(_focusConnection);
    disconnect(_windowConnection);
    _target = target;
    if (target) {
        _focusConnection =
            connect(target, &QQuickItem::activeFocusChanged, this, &FocusBehavior::OnFocusChanged);
        // The counterpart of "loaded": a value bound early is applied once the item is shown.
        _windowConnection = connect(target, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
            if (window)
                UpdateFocus(_isFocused);
        });
        if (target->window())
            UpdateFocus(_isFocused);
    }
    emit targetChanged();
}

void FocusBehavior::SetIsFocused(bool focused)
{
    if (focused == _isFocused) {
        _isInternalUpdate = false;
        return;
    }
    _isFocused = focused;
    emit isFocusedChanged();
    UpdateFocus(focused);
}

void FocusBehavior::SetReleaseTo(QQuickItem* item)
{
    if (item == _releaseTo)
        return;
    if (_releaseTo)
        _releaseTo->removeEventFilter(this);
    _releaseTo = item;
    if (_releaseTo)
        _releaseTo->installEventFilter(this);
    emit releaseToChanged();
}

bool FocusBehavior::eventFilter(QObject* watched, QEvent* event)
{
    // A window moves the focus by Tab only from a tab stop or from its content item: from any
    // other item Tab would start the chain afresh.
    if (watched != _releaseTo || event->type() != QEvent::KeyPress || !_releaseTo->hasActiveFocus())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool backward = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (key->key() != Qt::Key_Tab && !backward)
        return false;
    QQuickItem* next = _releaseTo->nextItemInFocusChain(!backward);
    if (!next || next == _releaseTo)
        return false;
    next->forceActiveFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

void FocusBehavior::OnFocusChanged()
{
    _isInternalUpdate = true;
    SetIsFocused(_target->hasActiveFocus());
}

void FocusBehavior::UpdateFocus(bool focused)
{
    if (_isInternalUpdate) {
        _isInternalUpdate = false; // the change came from the item's own focus
        return;
    }
    if (!_target || !_target->window())
        return;
    const bool hasFocus = _target->hasActiveFocus();
    if (focused && !hasFocus) {
        _target->forceActiveFocus(Qt::OtherFocusReason);
    } else if (!focused && hasFocus) {
        // A focused item is never told to drop its focus; the focus moves on to where Tab would
        // take it, but as the program's move: the next item shows no keyboard focus mark.
        if (_releaseTo && _releaseTo->isVisible()) {
            _releaseTo->forceActiveFocus(Qt::OtherFocusReason);
            return;
        }
        QQuickItem* next = _target->nextItemInFocusChain(true);
        if (next && next != _target && !_target->isAncestorOf(next))
            next->forceActiveFocus(Qt::OtherFocusReason);
        else
            _target->window()->contentItem()->forceActiveFocus(Qt::OtherFocusReason);
    }
}

} // namespace Tovrin::Search::Controls
