/*
 * Filters the target's focus events and keeps a flag that is true only while the focus came by
 * Tab, Backtab or a shortcut; a click or a move made by the program leaves it false.
 */
#include "Controls/KeyboardFocus.h"

#include <QFocusEvent>

namespace Tovrin::Search::Controls {

void KeyboardFocus::SetTarget(QQuickItem* target)
{
    if (target == _target)
        return;
    if (_target)
        _target->removeEventFilter(this);
    _target = target;
    if (_target)
        _target->installEventFilter(this);
    // A new target starts as inactive even if it already has the focus, until its next FocusIn.
    SetActive(false);
    emit targetChanged();
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _target && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        SetActive(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                  reason == Qt::ShortcutFocusReason);
    } else if (watched == _target && event->type() == QEvent::FocusOut) {
        SetActive(false);
    }
    // The filter only watches: the target still gets each event.
    return false;
}

void KeyboardFocus::SetActive(bool active)
{
    if (active == _active)
        return;
    _active = active;
    emit activeChanged();
}

} // namespace Tovrin::Search::Controls
