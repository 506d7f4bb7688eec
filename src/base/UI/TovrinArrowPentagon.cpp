#include "base/UI/TovrinArrowPentagon.h"

#include <cmath>
#include <numbers>

#include <QPainter>

namespace Tovrin::UI {
namespace {

// The tip's slope, tan(pi / 6).
const double TipSlope = std::tan(std::numbers::pi / 6);

} // namespace

TovrinArrowPentagon::TovrinArrowPentagon(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

std::optional<QPolygonF> TovrinArrowPentagon::Outline(QSizeF size, qreal strokeThickness)
{
    const qreal width = size.width();
    const qreal height = size.height();
    if (!std::isfinite(width) || !std::isfinite(height))
        return std::nullopt;
    const qreal h = strokeThickness / 2;
    const qreal depth = (height - 2 * h) * 0.5 * TipSlope;
    return QPolygonF({{h, h},
                      {width - h - depth, h},
                      {width - h, height / 2},
                      {width - h - depth, height - h},
                      {h, height - h}});
}

void TovrinArrowPentagon::SetFill(const QColor& fill)
{
    if (_fill == fill)
        return;
    _fill = fill;
    emit fillChanged();
    update();
}

void TovrinArrowPentagon::SetStroke(const QColor& stroke)
{
    if (_stroke == stroke)
        return;
    _stroke = stroke;
    emit strokeChanged();
    update();
}

void TovrinArrowPentagon::SetStrokeThickness(qreal thickness)
{
    if (_strokeThickness == thickness)
        return;
    _strokeThickness = thickness;
    emit strokeThicknessChanged();
    Rebuild();
}

void TovrinArrowPentagon::paint(QPainter* painter)
{
    if (_points.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    if (_strokeThickness > 0 && _stroke.isValid())
        painter->setPen(QPen(_stroke, _strokeThickness, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    else
        painter->setPen(Qt::NoPen);
    painter->setBrush(_fill.isValid() ? QBrush(_fill) : QBrush());
    painter->drawPolygon(_points);
}

void TovrinArrowPentagon::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        Rebuild();
}

void TovrinArrowPentagon::Rebuild()
{
    if (auto outline = Outline(size(), _strokeThickness))
        _points = std::move(*outline);
    update();
}

} // namespace Tovrin::UI
