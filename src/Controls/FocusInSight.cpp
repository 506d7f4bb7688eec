/*
 * Listens to the active focus item of the flickable's window and, when that item lies inside the
 * flickable's content, moves `contentY` just far enough to show it. The window connection is
 * rebuilt whenever the flickable or its window changes.
 */
#include "Controls/FocusInSight.h"

#include <algorithm>

#include <QQuickWindow>

namespace Tovrin::Search::Controls {

void FocusInSight::SetFlickable(QQuickItem* flickable)
{
    if (flickable == _flickable)
        return;
    disconnect(_windowConnection);
    _flickable = flickable;
    if (flickable)
        _windowConnection = connect(flickable, &QQuickItem::windowChanged, this, &FocusInSight::FollowWindow);
    // Needed for a flickable already in a window, which sends no windowChanged; for null it just
    // drops the old focus connection.
    FollowWindow();
    emit flickableChanged();
}

void FocusInSight::SetMargin(qreal margin)
{
    if (qFuzzyCompare(margin, _margin))
        return;
    _margin = margin;
    emit marginChanged();
}

void FocusInSight::FollowWindow()
{
    disconnect(_focusConnection);
    if (_flickable && _flickable->window())
        _focusConnection = connect(_flickable->window(), &QQuickWindow::activeFocusItemChanged, this,
                                   &FocusInSight::BringFocusIntoSight);
}

void FocusInSight::BringFocusIntoSight()
{
    if (!_flickable || !_flickable->window())
        return;
    QQuickItem* const focused = _flickable->window()->activeFocusItem();
    auto* const content = _flickable->property("contentItem").value<QQuickItem*>();
    if (!focused || !content || !content->isAncestorOf(focused))
        return;

    // Content coordinates, the same ones `contentY` counts in, so the two compare directly.
    const QRectF place = focused->mapRectToItem(content, QRectF(0, 0, focused->width(), focused->height()));
    const qreal viewHeight = _flickable->height();
    const qreal contentY = _flickable->property("contentY").toReal();
    qreal wanted = contentY;
    // With margin 8, view height 400 and contentY 0, an item from 500 to 540 gives min(492, 148) =
    // 148. One from 500 to 1000 gives min(492, 608) = 492: too tall to fit, it shows its top.
    if (place.top() - _margin < contentY)
        wanted = place.top() - _margin;
    else if (place.bottom() + _margin > contentY + viewHeight)
        wanted = std::min(place.top() - _margin, place.bottom() + _margin - viewHeight);
    if (qFuzzyCompare(wanted, contentY))
        return;

    // Within the flickable's own bounds, margins included.
    const qreal originY = _flickable->property("originY").toReal();
    const qreal first = originY - _flickable->property("topMargin").toReal();
    const qreal last = originY + _flickable->property("contentHeight").toReal() +
                       _flickable->property("bottomMargin").toReal() - viewHeight;
    // Content shorter than the view puts `last` below `first`; the max keeps the bounds in the
    // order std::clamp requires.
    _flickable->setProperty("contentY", std::clamp(wanted, first, std::max(first, last)));
}

} // namespace Tovrin::Search::Controls
