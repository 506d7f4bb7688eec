#pragma once

#include <algorithm>
#include <vector>
#include <zlib.h>

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QtEndian>

namespace Tovrin::Testing {

enum class PngRows
{
    Whole,
    First,
    Interlaced
};

/// A PNG of transparent black pixels whose header gives `size`, a real picture that compresses
/// to almost nothing; interlaced (read only whole), or short (its first row alone), which claims
/// a size it does not hold.
/// Appends one chunk: its length, type, data and CRC.
inline void AppendPngChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    QByteArray body = QByteArray(type, 4) + data;
    char length[4];
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), length);
    char crc[4];
    qToBigEndian<quint32>(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(body.constData()),
                                                     static_cast<uInt>(body.size()))),
                          crc);
    png += QByteArray(length, 4) + body + QByteArray(crc, 4);
}

inline QByteArray BlankPng(QSize size, PngRows rows = PngRows::Whole)
{
    const auto chunk = AppendPngChunk;
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(size.width()), header.data());
    qToBigEndian<quint32>(static_cast<quint32>(size.height()), header.data() + 4);
    header[8] = 8; // bits per channel
    header[9] = 6; // RGBA
    header[12] = rows == PngRows::Interlaced ? 1 : 0;

    // Each row is its filter byte and four zero bytes a pixel; an interlaced picture has the
    // rows of its seven passes, each pass a smaller picture.
    std::vector<QSize> passes{size};
    if (rows == PngRows::Interlaced) {
        passes.clear();
        const int adam7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                 {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& [x, y, dx, dy] : adam7)
            passes.emplace_back((size.width() - x + dx - 1) / dx, (size.height() - y + dy - 1) / dy);
    }
    if (rows == PngRows::First)
        passes.front().setHeight(1);
    QByteArray deflated;
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    QByteArray out(1 << 16, '\0');
    std::vector<QByteArray> lines;
    for (const QSize& pass : passes)
        if (pass.width() > 0)
            lines.insert(lines.end(), static_cast<std::size_t>(std::max(0, pass.height())),
                         QByteArray(1 + 4 * pass.width(), '\0'));
    for (std::size_t y = 0; y <= lines.size(); ++y) {
        const bool last = y == lines.size();
        stream.next_in = last ? nullptr : reinterpret_cast<Bytef*>(lines[y].data());
        stream.avail_in = last ? 0 : static_cast<uInt>(lines[y].size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            deflated.append(out.constData(), out.size() - static_cast<int>(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", deflated);
    chunk(png, "IEND", {});
    return png;
}

/// A PNG colour type with a bit depth: every kind of pixel that a PNG may hold.
struct PngKind
{
    const char* name;
    int colourType; ///< 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    int bitDepth;
};

inline constexpr PngKind PngKinds[] = {
    {"grey 1-bit", 0, 1},
    {"grey 2-bit", 0, 2},
    {"grey 4-bit", 0, 4},
    {"grey 8-bit", 0, 8},
    {"grey 16-bit", 0, 16},
    {"RGB 8-bit", 2, 8},
    {"RGB 16-bit", 2, 16},
    {"palette 1-bit", 3, 1},
    {"palette 2-bit", 3, 2},
    {"palette 4-bit", 3, 4},
    {"palette 8-bit", 3, 8},
    {"grey and alpha 8-bit", 4, 8},
    {"grey and alpha 16-bit", 4, 16},
    {"RGBA 8-bit", 6, 8},
    {"RGBA 16-bit", 6, 16},
};

/// The one colour that SolidPng shows for a kind: a red for those in colour; for the grey ones
/// white at 1 to 4 bits (the largest value) and the middle grey at 8 and 16.
inline QRgb SolidPngColour(const PngKind& kind)
{
    if (kind.colourType == 0 || kind.colourType == 4)
        return kind.bitDepth <= 4 ? qRgb(255, 255, 255) : qRgb(128, 128, 128);
    return qRgb(200, 30, 30);
}

/// A picture of one colour (SolidPngColour) in that kind. A palette holds other colours too, and
/// the picture's pixels use its last entry, so that a decoder that loses the palette shows it.
inline QByteArray SolidPng(QSize size, const PngKind& kind)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(size.width()), header.data());
    qToBigEndian<quint32>(static_cast<quint32>(size.height()), header.data() + 4);
    header[8] = static_cast<char>(kind.bitDepth);
    header[9] = static_cast<char>(kind.colourType);

    const QRgb colour = SolidPngColour(kind);
    const int depth = kind.bitDepth;
    QByteArray palette;
    int sample = 0; // the value of a grey or palette pixel
    if (kind.colourType == 3) {
        const int entries = 1 << depth;
        const auto entry = [&palette](int red, int green, int blue) {
            palette.append(static_cast<char>(red))
                .append(static_cast<char>(green))
                .append(static_cast<char>(blue));
        };
        for (int i = 0; i < entries - 1; ++i)
            entry(i * 7, 255 - i * 5, i * 3);
        entry(qRed(colour), qGreen(colour), qBlue(colour));
        sample = entries - 1;
    } else if (kind.colourType == 0 || kind.colourType == 4) {
        sample = depth == 16 ? 0x8080 : depth == 8 ? 128 : (1 << depth) - 1;
    }
    // One row: the filter byte, then the pixels packed at the depth.
    QByteArray row(1, '\0');
    if (depth < 8) {
        QByteArray bits((size.width() * depth + 7) / 8, '\0');
        for (int x = 0; x < size.width(); ++x) {
            const int bit = x * depth;
            bits[bit / 8] = static_cast<char>(quint8(bits[bit / 8]) | (sample << (8 - depth - bit % 8)));
        }
        row += bits;
    } else {
        QByteArray pixel;
        const auto put = [&](int value) {
            if (depth == 16)
                pixel.append(static_cast<char>(value >> 8));
            pixel.append(static_cast<char>(value & 0xff));
        };
        const int scale = depth == 16 ? 257 : 1;
        switch (kind.colourType) {
        case 0:
        case 3:
            put(sample);
            break;
        case 4:
            put(sample);
            put(255 * scale);
            break;
        default:
            put(qRed(colour) * scale);
            put(qGreen(colour) * scale);
            put(qBlue(colour) * scale);
            if (kind.colourType == 6)
                put(255 * scale);
        }
        for (int x = 0; x < size.width(); ++x)
            row += pixel;
    }
    QByteArray rows;
    for (int y = 0; y < size.height(); ++y)
        rows += row;
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    QByteArray packed(static_cast<qsizetype>(packedSize), '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(rows.constData()), static_cast<uLong>(rows.size()));
    packed.resize(static_cast<qsizetype>(packedSize));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendPngChunk(png, "IHDR", header);
    if (!palette.isEmpty())
        AppendPngChunk(png, "PLTE", palette);
    AppendPngChunk(png, "IDAT", packed);
    AppendPngChunk(png, "IEND", {});
    return png;
}

} // namespace Tovrin::Testing
