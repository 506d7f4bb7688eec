#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Search::Controls {

/// The layout cursor of a WrapPanel: places children left to right, wraps to a new row when the
/// width is used up, and gives an empty rectangle to the first child that no longer fits in the
/// height and to every child after it.
class WrapCursor
{
public:
    explicit WrapCursor(QSizeF available)
        : _available(available)
    {}

    QRectF Arrange(QSizeF child);
    /// What the placed children need: one row takes only its own width.
    QSizeF DesiredSize() const;

private:
    QSizeF _available;
    bool _hasMoreSpace = true;
    qreal _nextX = 0;
    qreal _nextY = 0;
    qreal _rowHeight = 0;
};

/// Flows its children (by their implicit size) into rows of its width; children that do not fit
/// in its height are hidden. With no height set it grows to fit. Its implicit size is what the
/// children need.
class WrapPanel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WrapPanel(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void Watch(QQuickItem* child);
};

} // namespace Tovrin::Search::Controls
