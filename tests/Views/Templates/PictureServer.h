#pragma once

#include <httplib.h>
#include <string>
#include <thread>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include "support/BlankPng.h"

namespace Tovrin::Search::App::ViewModels {

/// Serves one small picture at every address, so that the cards' pictures load; an address
/// whose path holds "broken" gets bytes that are no picture, "claims" a short file whose header
/// gives 100,000 x 100,000 pixels, "enormous" a real interlaced picture of 10,000 x 10,000
/// (400 MB, decoded only whole: beyond what the picture loader decodes), and "one-bit" a
/// 1,000 x 500 picture of one colour (OneBitColour) in a 1-bit palette.
class PictureServer
{
public:
    PictureServer()
    {
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(QColor(14, 90, 90));
        QBuffer buffer(&_png);
        image.save(&buffer, "PNG");
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.path.find("broken") != std::string::npos)
                response.set_content("not a picture", "image/png");
            else if (request.path.find("claims") != std::string::npos)
                response.set_content(Claims().toStdString(), "image/png");
            else if (request.path.find("enormous") != std::string::npos)
                response.set_content(Enormous().toStdString(), "image/png");
            else if (request.path.find("one-bit") != std::string::npos)
                response.set_content(OneBit().toStdString(), "image/png");
            else
                response.set_content(_png.toStdString(), "image/png");
        });
        // An idle connection of the picture loader must not hold up the end of a test.
        _server.set_keep_alive_max_count(1);
        _server.set_read_timeout(0, 200000);
        _port = _server.bind_to_any_port("127.0.0.1");
        _serving = std::thread([this] { _server.listen_after_bind(); });
    }
    ~PictureServer()
    {
        _server.stop();
        _serving.join();
    }
    QString Address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(_port); }

    static const QByteArray& Claims()
    {
        static const QByteArray png =
            Tovrin::Testing::BlankPng({100'000, 100'000}, Tovrin::Testing::PngRows::First);
        return png;
    }
    static const QByteArray& Enormous()
    {
        static const QByteArray png =
            Tovrin::Testing::BlankPng({10'000, 10'000}, Tovrin::Testing::PngRows::Interlaced);
        return png;
    }

    static const QByteArray& OneBit()
    {
        static const QByteArray png = Tovrin::Testing::SolidPng({1000, 500}, OneBitKind);
        return png;
    }
    static constexpr Tovrin::Testing::PngKind OneBitKind{"palette 1-bit", 3, 1};
    static QRgb OneBitColour() { return Tovrin::Testing::SolidPngColour(OneBitKind); }

private:
    QByteArray _png;
    httplib::Server _server;
    int _port = 0;
    std::thread _serving;
};

} // namespace Tovrin::Search::App::ViewModels
