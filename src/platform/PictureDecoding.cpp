// The decoder below is a plugin of Qt's picture readers, linked in: moc must see it so.
#define QT_STATICPLUGIN

#include "platform/PictureDecoding.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QtPlugin>

// Made by moc for the plugin class below (as Q_IMPORT_PLUGIN declares it).
extern const QStaticPlugin qt_static_plugin_OneBitPalettePngPlugin();

namespace Tovrin::Platform {
namespace {

/// The PNG signature and the IHDR chunk up to its colour type.
constexpr qsizetype PngHeaderSize = 26;

/// A PNG whose pixels are 1-bit indices into a palette (bit depth 1, colour type 3).
bool IsOneBitPalettePng(QIODevice* device)
{
    if (!device)
        return false;
    const QByteArray head = device->peek(PngHeaderSize);
    return head.size() == PngHeaderSize && head.startsWith("\x89PNG\r\n\x1a\n") &&
           head.mid(12, 4) == "IHDR" && head[24] == 1 && head[25] == 3;
}

quint32 BigEndian32(const QByteArray& bytes, qsizetype at)
{
    return (quint32(quint8(bytes[at])) << 24) | (quint32(quint8(bytes[at + 1])) << 16) |
           (quint32(quint8(bytes[at + 2])) << 8) | quint32(quint8(bytes[at + 3]));
}

/// The source pixels [begin, end) that each of `target` cells over `source` pixels covers: its
/// share, and at least one pixel.
std::vector<std::pair<int, int>> Cells(int source, int target)
{
    std::vector<std::pair<int, int>> cells(static_cast<std::size_t>(target));
    for (int i = 0; i < target; ++i) {
        const int begin = static_cast<int>(qint64(i) * source / target);
        const int end = static_cast<int>(qint64(i + 1) * source / target);
        cells[static_cast<std::size_t>(i)] = {begin, std::clamp(end, begin + 1, source)};
    }
    return cells;
}

/// The 1-bit picture at another size, each pixel the mean of the source pixels it covers.
QImage ScaleByArea(const QImage& source, QSize size)
{
    QImage scaled(size, QImage::Format_ARGB32_Premultiplied);
    if (scaled.isNull())
        return {};
    std::array<QRgb, 2> colours = {qPremultiply(source.color(0)),
                                   source.colorCount() > 1 ? qPremultiply(source.color(1)) : 0};
    const bool lsbFirst = source.format() == QImage::Format_MonoLSB;
    const auto columns = Cells(source.width(), size.width());
    const auto rows = Cells(source.height(), size.height());
    std::vector<std::array<quint64, 4>> sums(static_cast<std::size_t>(size.width()));
    for (int ty = 0; ty < size.height(); ++ty) {
        std::fill(sums.begin(), sums.end(), std::array<quint64, 4>{});
        const auto [y0, y1] = rows[static_cast<std::size_t>(ty)];
        for (int y = y0; y < y1; ++y) {
            const uchar* line = source.constScanLine(y);
            for (int tx = 0; tx < size.width(); ++tx) {
                auto& sum = sums[static_cast<std::size_t>(tx)];
                const auto [x0, x1] = columns[static_cast<std::size_t>(tx)];
                for (int x = x0; x < x1; ++x) {
                    const int bit =
                        lsbFirst ? (line[x >> 3] >> (x & 7)) & 1 : (line[x >> 3] >> (7 - (x & 7))) & 1;
                    const QRgb colour = colours[static_cast<std::size_t>(bit)];
                    sum[0] += qRed(colour);
                    sum[1] += qGreen(colour);
                    sum[2] += qBlue(colour);
                    sum[3] += qAlpha(colour);
                }
            }
        }
        auto* out = reinterpret_cast<QRgb*>(scaled.scanLine(ty));
        for (int tx = 0; tx < size.width(); ++tx) {
            const auto& sum = sums[static_cast<std::size_t>(tx)];
            const auto [x0, x1] = columns[static_cast<std::size_t>(tx)];
            const quint64 count = quint64(x1 - x0) * quint64(y1 - y0);
            const auto mean = [&](std::size_t i) { return static_cast<int>((sum[i] + count / 2) / count); };
            out[tx] = qRgba(mean(0), mean(1), mean(2), mean(3));
        }
    }
    return scaled;
}

class OneBitPaletteHandler final : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        if (!IsOneBitPalettePng(device()))
            return false;
        setFormat("png");
        return true;
    }

    bool read(QImage* image) override
    {
        // Qt's own PNG decoder, at the picture's own size: that much it reads right.
        QImageReader reader(device(), "png");
        reader.setAutoTransform(false);
        QImage source = reader.read();
        if (source.isNull())
            return false;
        const bool oneBit =
            source.format() == QImage::Format_Mono || source.format() == QImage::Format_MonoLSB;
        if (!_scaledSize.isValid() || _scaledSize.isEmpty() || _scaledSize == source.size())
            *image = std::move(source);
        else if (oneBit)
            *image = ScaleByArea(source, _scaledSize);
        else
            *image = source.scaled(_scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return !image->isNull();
    }

    bool supportsOption(ImageOption option) const override { return option == Size || option == ScaledSize; }

    QVariant option(ImageOption option) const override
    {
        if (option == ScaledSize)
            return _scaledSize;
        if (option != Size || !device())
            return {};
        const QByteArray head = device()->peek(PngHeaderSize);
        if (head.size() < PngHeaderSize)
            return {};
        return QSize(static_cast<int>(BigEndian32(head, 16)), static_cast<int>(BigEndian32(head, 20)));
    }

    void setOption(ImageOption option, const QVariant& value) override
    {
        if (option == ScaledSize)
            _scaledSize = value.toSize();
    }

private:
    QSize _scaledSize;
};

} // namespace

/// Offered the content of every picture whose kind is not named, before Qt's own decoders.
class OneBitPalettePngPlugin final : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "PictureDecoding.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override
    {
        if (format == "tovrin-1-bit-palette-png" || (format.isEmpty() && IsOneBitPalettePng(device)))
            return CanRead;
        return {};
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        auto* handler = new OneBitPaletteHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

void InstallPictureDecoding()
{
    static std::once_flag installed;
    std::call_once(installed,
                   [] { qRegisterStaticPluginFunction(::qt_static_plugin_OneBitPalettePngPlugin()); });
}

} // namespace Tovrin::Platform

#include "PictureDecoding.moc"
