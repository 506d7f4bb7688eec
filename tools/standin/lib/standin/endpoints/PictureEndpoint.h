#pragma once

#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "standin/endpoints/Endpoint.h"

namespace Tovrin::Standin {

/// GET /pictures/<kind>/<name>.png[?w=W&h=H]: the stand-in's own drawings that its answers link
/// to, made from the name, so the same link always shows the same picture. Kinds: photo (a
/// landscape), map, poster (the default size is portrait) and icon (square, `w` only; the name is
/// one of the icon names).
class PictureEndpoint final : public Endpoint
{
public:
    std::string Path() const override { return "/pictures/"; }
    std::vector<std::string> Methods() const override { return {"GET"}; }
    Answer Handle(const RecordedRequest& request, const ServerFacts& facts) override;

    static constexpr int MinimumSize = 16;
    static constexpr int MaximumSize = 1600;

private:
    /// The PNG of a kind, name and size, or nothing for an unknown icon or kind.
    using Drawing = std::optional<std::string>;
    /// Each picture is drawn once, however many ask for it at once (the app asks for a picture
    /// again at every new size it is shown at); the latest pictures are kept. Throws Stopped when
    /// the drawing was given up because the server stops.
    Drawing Drawn(const std::string& key, const std::function<Drawing()>& draw);

    static constexpr std::size_t KeptPictures = 256;
    std::mutex _mutex;
    std::map<std::string, std::shared_future<Drawing>> _drawn;
};

/// A PNG answer that clients may keep for a day.
Answer PngAnswer(std::string png);

} // namespace Tovrin::Standin
