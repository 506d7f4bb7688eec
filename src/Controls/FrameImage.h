#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Search::Controls {

/// A picture held in memory (a camera frame), scaled to cover the item and centred; nothing while
/// it is null. `image` takes a QImage (QML knows it only as a value).
class FrameImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant image READ ImageValue WRITE SetImageValue NOTIFY imageChanged)

public:
    explicit FrameImage(QQuickItem* parent = nullptr);

    const QImage& Image() const noexcept { return _image; }
    void SetImage(const QImage& image);
    QVariant ImageValue() const { return _image; }
    void SetImageValue(const QVariant& image) { SetImage(image.value<QImage>()); }

    void paint(QPainter* painter) override;

signals:
    void imageChanged();

private:
    QImage _image;
};

} // namespace Tovrin::Search::Controls
