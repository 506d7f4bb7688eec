#pragma once

#include <optional>

#include <QColor>
#include <QPolygonF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::UI {

/// A rectangle whose right side is a point at mid-height (an arrow tag), filling its size with
/// the stroke kept inside it. The tip's sides slope at 30 degrees.
class TovrinArrowPentagon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor fill READ Fill WRITE SetFill NOTIFY fillChanged)
    Q_PROPERTY(QColor stroke READ Stroke WRITE SetStroke NOTIFY strokeChanged)
    Q_PROPERTY(
        qreal strokeThickness READ StrokeThickness WRITE SetStrokeThickness NOTIFY strokeThicknessChanged)

public:
    explicit TovrinArrowPentagon(QQuickItem* parent = nullptr);

    /// The five corners for a size, clockwise from the top left; nothing for a size that is
    /// not finite.
    static std::optional<QPolygonF> Outline(QSizeF size, qreal strokeThickness);

    QColor Fill() const { return _fill; }
    void SetFill(const QColor& fill);
    QColor Stroke() const { return _stroke; }
    void SetStroke(const QColor& stroke);
    qreal StrokeThickness() const { return _strokeThickness; }
    void SetStrokeThickness(qreal thickness);
    /// The outline of the last finite size.
    const QPolygonF& Points() const { return _points; }

    void paint(QPainter* painter) override;

signals:
    void fillChanged();
    void strokeChanged();
    void strokeThicknessChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void Rebuild();

    QColor _fill;
    QColor _stroke;
    qreal _strokeThickness = 0;
    QPolygonF _points;
};

} // namespace Tovrin::UI
