#pragma once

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
};

/// A PNG answer that clients may keep for a day.
Answer PngAnswer(std::string png);

} // namespace Tovrin::Standin
