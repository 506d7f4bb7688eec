#include "platform/PictureDecoding.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "support/BlankPng.h"

namespace Tovrin::Platform {
namespace {

/// How many pixels differ from the colour by more than a rounding step.
int PixelsOff(const QImage& image, QRgb colour)
{
    int off = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            off += std::abs(qRed(pixel) - qRed(colour)) > 2 || std::abs(qGreen(pixel) - qGreen(colour)) > 2 ||
                   std::abs(qBlue(pixel) - qBlue(colour)) > 2 || qAlpha(pixel) != 255;
        }
    return off;
}

/// Read as a picture loader reads for an Image with a sourceSize: kind by content, at a size.
QImage Read(const QByteArray& bytes, QSize size)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    EXPECT_EQ(reader.size(), QSize(1000, 500)) << "the loader asks the size first";
    reader.setScaledSize(size);
    return reader.read();
}

// A 1,000 x 500 picture of one colour shows that colour, pixel for pixel, at its own size and
// scaled down, up and to odd sizes, in every colour type and depth a PNG has, and as a JPEG.
TEST(PictureDecodingTest, EveryKindOfPictureKeepsItsColourAtAnySize)
{
    InstallPictureDecoding();
    const QSize sizes[] = {{400, 200}, {1000, 500}, {333, 167}, {64, 32}, {1500, 750}};
    for (const auto& kind : Testing::PngKinds) {
        const QByteArray png = Testing::SolidPng({1000, 500}, kind);
        for (const QSize size : sizes) {
            SCOPED_TRACE(std::string(kind.name) + " at " + std::to_string(size.width()));
            const QImage image = Read(png, size);
            ASSERT_EQ(image.size(), size);
            EXPECT_EQ(PixelsOff(image, Testing::SolidPngColour(kind)), 0);
        }
    }

    for (const auto format : {QImage::Format_Grayscale8, QImage::Format_RGB32}) {
        QImage solid(1000, 500, format);
        solid.fill(format == QImage::Format_Grayscale8 ? QColor(128, 128, 128) : QColor(200, 30, 30));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(solid.save(&buffer, "JPEG", 95));
        for (const QSize size : sizes) {
            SCOPED_TRACE("JPEG " + std::to_string(format) + " at " + std::to_string(size.width()));
            const QImage image = Read(jpeg, size);
            ASSERT_EQ(image.size(), size);
            EXPECT_EQ(PixelsOff(image, solid.pixel(0, 0)), 0);
        }
    }
}

// A picture of two colours scaled down shows their mixture where both meet in one pixel, as the
// decoder's smooth scaling of every other kind does.
TEST(PictureDecodingTest, AOneBitPictureScalesByArea)
{
    InstallPictureDecoding();
    QImage stripes(1000, 500, QImage::Format_Mono);
    stripes.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    for (int y = 0; y < stripes.height(); ++y)
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixel(x, y, x % 2);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(stripes.save(&buffer, "PNG"));

    const QImage image = Read(png, {500, 250});
    ASSERT_EQ(image.size(), QSize(500, 250));
    EXPECT_EQ(PixelsOff(image, qRgb(128, 0, 128)), 0) << "each pixel covers one red and one blue";
}

} // namespace
} // namespace Tovrin::Platform
