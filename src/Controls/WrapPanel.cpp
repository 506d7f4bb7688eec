#include "Controls/WrapPanel.h"

#include <algorithm>
#include <limits>

namespace Tovrin::Search::Controls {
namespace {

constexpr const char* HiddenByPanel = "_hiddenByWrapPanel";

} // namespace

QRectF WrapCursor::Arrange(QSizeF child)
{
    if (!_hasMoreSpace)
        return {_nextX, _nextY, 0, 0};
    if (_available.height() < _nextY + child.height()) {
        _hasMoreSpace = false;
        return {_nextX, _nextY, 0, 0};
    }
    if (_available.width() < _nextX + child.width()) {
        _nextX = 0;
        _nextY += _rowHeight;
        _rowHeight = child.height();
    } else {
        _rowHeight = std::max(_rowHeight, child.height());
    }
    const QRectF placed(_nextX, _nextY, child.width(), child.height());
    _nextX += child.width();
    return placed;
}

QSizeF WrapCursor::DesiredSize() const
{
    if (_nextY == 0)
        return {_nextX, _rowHeight};
    return {_available.width(), _nextY + _rowHeight};
}

WrapPanel::WrapPanel(QQuickItem* parent)
    : QQuickItem(parent)
{}

void WrapPanel::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemChildAddedChange) {
        Watch(data.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void WrapPanel::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void WrapPanel::Watch(QQuickItem* child)
{
    connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void WrapPanel::updatePolish()
{
    // Hidden with an ancestor, every child reads as hidden: the panel keeps the rows it had, to
    // show them as they were (the suggestion panel measures its height while slid out).
    if (!isVisible())
        return;
    // A side that was not set is unbounded: the panel then grows to what its children need.
    constexpr qreal unbounded = std::numeric_limits<qreal>::max();
    const QSizeF available(widthValid() ? width() : unbounded, heightValid() ? height() : unbounded);
    WrapCursor cursor(available);
    for (QQuickItem* child : childItems()) {
        const bool hiddenHere = child->property(HiddenByPanel).toBool();
        if (!child->isVisible())
            continue;
        const QSizeF wanted(child->implicitWidth(), child->implicitHeight());
        const QRectF place = cursor.Arrange(wanted);
        child->setPosition(place.topLeft());
        child->setSize(place.size());
        // What no longer fits draws nothing.
        const bool hide = place.isEmpty() && !wanted.isEmpty();
        if (hide != hiddenHere) {
            child->setClip(hide);
            child->setProperty(HiddenByPanel, hide);
        }
    }
    const QSizeF desired = cursor.DesiredSize();
    setImplicitSize(desired.width(), desired.height());
}

} // namespace Tovrin::Search::Controls
