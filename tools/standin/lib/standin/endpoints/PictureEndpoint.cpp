#include "standin/endpoints/PictureEndpoint.h"

#include <charconv>

#include "standin/picture/Drawings.h"
#include "standin/protocol/ProtocolError.h"
#include "standin/protocol/Query.h"

namespace Tovrin::Standin {

namespace {

using Protocol::ProtocolError;

int SizeOf(const Protocol::QueryValues& values, const std::string& key, int fallback)
{
    const auto text = values.Get(key);
    if (!text)
        return fallback;
    int size = 0;
    std::from_chars(text->data(), text->data() + text->size(), size);
    if (size < PictureEndpoint::MinimumSize || size > PictureEndpoint::MaximumSize)
        throw ProtocolError("query key '" + key + "' = '" + *text + "': must lie between " +
                            std::to_string(PictureEndpoint::MinimumSize) + " and " +
                            std::to_string(PictureEndpoint::MaximumSize));
    return size;
}

} // namespace

Answer PngAnswer(std::string png)
{
    Answer answer;
    answer.headers = {{"Content-Type", "image/png"}, {"Cache-Control", "max-age=86400"}};
    answer.body = std::move(png);
    return answer;
}

Answer PictureEndpoint::Handle(const RecordedRequest& request, const ServerFacts&)
{
    const auto path = std::string(request.Path()).substr(Path().size());
    const auto slash = path.find('/');
    if (slash == std::string::npos || !path.ends_with(".png") ||
        path.find('/', slash + 1) != std::string::npos)
        throw ProtocolError("a picture's path is /pictures/<kind>/<name>.png, not " +
                            std::string(request.Path()));
    const auto kind = path.substr(0, slash);
    const auto name = path.substr(slash + 1, path.size() - slash - 1 - 4);
    if (name.empty())
        throw ProtocolError("a picture needs a name before '.png'");

    const auto sizeRule = [](const char* key) {
        return Protocol::KeyRule{key, false, Protocol::Values::Digits()};
    };
    const auto values = Protocol::CheckKeys(Protocol::ParseFormQuery(request.Query()),
                                            kind == "icon" ? std::vector{sizeRule("w")}
                                                           : std::vector{sizeRule("w"), sizeRule("h")});
    if (kind == "icon") {
        auto icon = Picture::Icon(name, SizeOf(values, "w", 96));
        if (!icon)
            return Answer::Text(404, "there is no icon named '" + name + "'");
        return PngAnswer(std::move(*icon));
    }
    if (kind == "photo")
        return PngAnswer(Picture::Landscape(name, SizeOf(values, "w", 480), SizeOf(values, "h", 320)));
    if (kind == "map")
        return PngAnswer(Picture::Map(name, SizeOf(values, "w", 600), SizeOf(values, "h", 300)));
    if (kind == "poster")
        return PngAnswer(Picture::Poster(name, SizeOf(values, "w", 200), SizeOf(values, "h", 300)));
    return Answer::Text(404, "there are no pictures of the kind '" + kind + "'");
}

} // namespace Tovrin::Standin
