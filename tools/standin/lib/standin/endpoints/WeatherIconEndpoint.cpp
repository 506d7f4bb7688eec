/*
 * Takes the shade and icon name out of the request path and answers with the drawn icon as a PNG.
 * A malformed address throws a ProtocolError, while a well-formed one with an unknown name gets an
 * ordinary 404.
 */
#include "standin/endpoints/WeatherIconEndpoint.h"

#include "standin/endpoints/PictureEndpoint.h"
#include "standin/picture/Drawings.h"
#include "standin/protocol/ProtocolError.h"

namespace Tovrin::Standin {

Answer WeatherIconEndpoint::Handle(const RecordedRequest& request, const ServerFacts&)
{
    if (!request.Query().empty())
        throw Protocol::ProtocolError("a weather icon's address has no query");
    const auto path = std::string(request.Path()).substr(Path().size());
    const auto slash = path.find('/');
    const auto shade = path.substr(0, slash);
    if (slash == std::string::npos || (shade != "white" && shade != "black") || !path.ends_with(".png"))
        throw Protocol::ProtocolError("a weather icon's path is " + Path() +
                                      "{white|black}/<name>.png, not " + std::string(request.Path()));
    // The 4 is the length of ".png": "white/sun.png" has 13 characters, so 13 - 5 - 1 - 4 = 3
    // leaves "sun".
    const auto name = path.substr(slash + 1, path.size() - slash - 1 - 4);
    auto icon = Picture::WeatherIcon(name, shade == "white");
    if (!icon)
        return Answer::Text(404, "there is no weather icon named '" + name + "'");
    return PngAnswer(std::move(*icon));
}

} // namespace Tovrin::Standin
