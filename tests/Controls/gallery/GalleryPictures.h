#pragma once

#include <functional>
#include <httplib.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QString>

#include "support/GradientPicture.h"

namespace Tovrin::Search::Testing {

/// A local server of the PNG pictures a gallery's rows show, from its making to its end.
class GalleryPictures
{
public:
    /// What a path serves; a pattern's groups are in the request's matches.
    using Route = std::pair<std::string, std::function<QByteArray(const httplib::Request&)>>;

    /// By default /landscape.png (640 x 400) and /poster.png (300 x 440).
    explicit GalleryPictures(const std::vector<Route>& routes = Standard())
    {
        for (const auto& [pattern, picture] : routes)
            _server.Get(pattern, [picture](const httplib::Request& request, httplib::Response& response) {
                response.set_content(picture(request).toStdString(), "image/png");
            });
        // httplib answers a request sent before the previous answer in place of another: one
        // answer per connection keeps each picture its own.
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _serving = std::thread([this] { _server.listen_after_bind(); });
        // Stop is lost on a server that has not begun to listen, so construction ends only once it has.
        while (!_server.is_running())
            std::this_thread::yield();
    }
    ~GalleryPictures()
    {
        _server.stop();
        _serving.join();
    }
    GalleryPictures(const GalleryPictures&) = delete;
    GalleryPictures& operator=(const GalleryPictures&) = delete;

    /// "http://127.0.0.1:PORT/".
    QString Address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(_port); }

    static std::vector<Route> Standard()
    {
        return {
            {"/landscape.png",
             [](const httplib::Request&) {
                 return Tovrin::Testing::GradientPicture(640, 400, QColor(14, 90, 90), QColor(220, 190, 140));
             }},
            {"/poster.png", [](const httplib::Request&) {
                 return Tovrin::Testing::GradientPicture(300, 440, QColor(40, 60, 90), QColor(200, 110, 80));
             }}};
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _serving;
};

} // namespace Tovrin::Search::Testing
