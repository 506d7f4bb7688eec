/*
 * Turns a picture link into a PNG, drawing it on first request and sharing the result. Handle
 * splits the path into kind and name, settles the size and builds a key from all of these; Drawn
 * then looks the key up or runs the drawing function it was given. Requests running at the same
 * time share the map of futures, which the mutex guards, while drawing and waiting happen outside
 * the lock.
 */
#include "standin/endpoints/PictureEndpoint.h"

#include <charconv>

#include "standin/picture/Canvas.h"
#include "standin/picture/Drawings.h"
#include "standin/protocol/ProtocolError.h"
#include "standin/protocol/Query.h"

namespace Tovrin::Standin {

namespace {

using Protocol::ProtocolError;

// The size starts at 0, so an empty or overflowing number, which from_chars does not store, falls
// below the minimum and is refused.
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

Answer PictureEndpoint::Handle(const RecordedRequest& request, const ServerFacts& facts)
{
    // Counts on the request's path starting with Path(). 'photo/river.png' has its slash at 5 and
    // 15 characters, so the name has 15 - 5 - 1 - 4 = 5, 'river'. As '.png' holds no slash, the
    // subtraction cannot go below zero.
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
    const int width = SizeOf(values, "w",
                             kind == "icon"    ? 96
                             : kind == "photo" ? 480
                             : kind == "map"   ? 600
                                               : 200);
    // An icon's height is its width. The defaults give 480x320 for a photo, 600x300 for a map and
    // 200x300 for a poster.
    const int height = kind == "icon" ? width : SizeOf(values, "h", kind == "photo" ? 320 : 300);
    const auto& stop = facts.stopping;
    // The key holds the final size, as in 'photo/river/480x320', so a link without a size and one
    // that spells out the defaults share a drawing.
    const auto drawing =
        Drawn(kind + '/' + name + '/' + std::to_string(width) + 'x' + std::to_string(height), [&] {
            if (kind == "icon")
                return Picture::Icon(name, width, stop);
            if (kind == "photo")
                return Drawing(Picture::Landscape(name, width, height, stop));
            if (kind == "map")
                return Drawing(Picture::Map(name, width, height, stop));
            if (kind == "poster")
                return Drawing(Picture::Poster(name, width, height, stop));
            // An unknown kind yields no drawing, which becomes a 404 below.
            return Drawing();
        });
    if (drawing)
        return PngAnswer(*drawing);
    if (kind == "icon")
        return Answer::Text(404, "there is no icon named '" + name + "'");
    return Answer::Text(404, "there are no pictures of the kind '" + kind + "'");
}

PictureEndpoint::Drawing PictureEndpoint::Drawn(const std::string& key, const std::function<Drawing()>& draw)
{
    std::promise<Drawing> promise;
    std::shared_future<Drawing> drawing;
    bool drawnHere = false;
    {
        const std::lock_guard lock(_mutex);
        if (const auto found = _drawn.find(key); found != _drawn.end()) {
            drawing = found->second;
        } else {
            // Emptying the full map does not disturb those still waiting, because each holds its
            // own copy of the shared future.
            if (_drawn.size() >= KeptPictures)
                _drawn.clear();
            // The future is stored before the drawing starts, so a second request finds it and
            // waits instead of drawing again.
            drawing = promise.get_future().share();
            _drawn.emplace(key, drawing);
            drawnHere = true;
        }
    }
    if (drawnHere) {
        // Drawn outside the lock; those asking for the same picture meanwhile wait for this one.
        try {
            promise.set_value(draw());
        } catch (const Picture::Abandoned&) {
            // The server stops: those waiting for the picture give up too, and no one asks again.
            promise.set_exception(std::make_exception_ptr(Stopped()));
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    }
    // Blocks until the promise is fulfilled and rethrows a stored exception, for the drawing
    // thread as well as the waiting ones.
    return drawing.get();
}

} // namespace Tovrin::Standin
