#pragma once

#include <algorithm>
#include <vector>
#include <zlib.h>

#include <QByteArray>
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
inline QByteArray BlankPng(QSize size, PngRows rows = PngRows::Whole)
{
    const auto chunk = [](QByteArray& png, const char* type, const QByteArray& data) {
        QByteArray body = QByteArray(type, 4) + data;
        char length[4];
        qToBigEndian<quint32>(static_cast<quint32>(data.size()), length);
        char crc[4];
        qToBigEndian<quint32>(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(body.constData()),
                                                         static_cast<uInt>(body.size()))),
                              crc);
        png += QByteArray(length, 4) + body + QByteArray(crc, 4);
    };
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

} // namespace Tovrin::Testing
