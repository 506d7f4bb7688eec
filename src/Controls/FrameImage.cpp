/*
 * Keeps one image and paints it scaled to cover the item, cutting off whatever overflows evenly on
 * both sides.
 */
#include "Controls/FrameImage.h"

#include <algorithm>

#include <QPainter>

namespace Tovrin::Search::Controls {

FrameImage::FrameImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void FrameImage::SetImage(const QImage& image)
{
    // Only null after null is skipped; any other image repaints and signals, even an equal one.
    if (_image.isNull() && image.isNull())
        return;
    _image = image;
    update();
    emit imageChanged();
}

void FrameImage::paint(QPainter* painter)
{
    if (_image.isNull() || width() <= 0 || height() <= 0)
        return;
    // The larger ratio covers both sides: a 100x100 image in a 200x100 item is scaled by 2 and
    // drawn from y = -50.
    const double scale = std::max(width() / _image.width(), height() / _image.height());
    const QSizeF shown(_image.width() * scale, _image.height() * scale);
    const QRectF target((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown.width(),
                        shown.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, _image);
}

} // namespace Tovrin::Search::Controls
