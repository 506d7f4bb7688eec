/*
 * Reads one barcode by handing a picture's pixels to ZXing, in place where the pixel layout has a
 * ZXing name and through a greyscale copy where it has none.
 */
#include "app/ViewModels/Scanner/BarcodeReader.h"

#include <ZXing/BarcodeFormat.h>
#include <ZXing/DecodeHints.h>
#include <ZXing/ImageView.h>
#include <ZXing/ReadBarcode.h>

#include <QSysInfo>

namespace Tovrin::Search::App::ViewModels {

namespace {

ZXing::DecodeHints Hints()
{
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    return hints;
}

std::optional<ZXing::ImageFormat> InPlaceFormat(QImage::Format format)
{
    switch (format) {
    // 32-bit pixels lie in memory as B, G, R, A on a little-endian machine.
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? ZXing::ImageFormat::BGRX
                                                             : ZXing::ImageFormat::XRGB;
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
        return ZXing::ImageFormat::RGBX;
    case QImage::Format_Grayscale8:
        return ZXing::ImageFormat::Lum;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<DecodedCode> BarcodeReader::Decode(const QImage& picture) const
{
    if (picture.isNull())
        return std::nullopt;
    // Built on the first call and only read afterwards; C++ makes this initialisation thread-safe,
    // so concurrent calls can share it.
    static const ZXing::DecodeHints hints = Hints();
    const auto format = InPlaceFormat(picture.format());
    // The view below holds just a pointer to the pixels, so this image must live until ReadBarcode
    // returns. When the format is readable in place, the copy shares the picture's pixels.
    const QImage image = format ? picture : picture.convertToFormat(QImage::Format_Grayscale8);
    // The row stride is passed because QImage pads the rows it allocates to 4 bytes: a greyscale
    // row 10 pixels wide takes 12, and without the stride each row would be read from a wrong
    // offset.
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(),
                                format.value_or(ZXing::ImageFormat::Lum),
                                static_cast<int>(image.bytesPerLine()));
    const auto result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    return DecodedCode{QString::fromStdString(result.text()),
                       QString::fromLatin1(ZXing::ToString(result.format()))};
}

} // namespace Tovrin::Search::App::ViewModels
