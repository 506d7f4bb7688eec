#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "standin/endpoints/Endpoint.h"
#include "standin/endpoints/RegionEndpoint.h"

namespace Tovrin::Standin {

/// GET /search/vps: the home page, all nine blocks (alert, informers with the services, weather,
/// news, quotes, TV, transport, places, cinema), dated today, for the region that `region_id`
/// names, else the one nearest to the position, else the language's home city. Russian for a
/// `lang` of ru, English otherwise.
class KavloEndpoint final : public Endpoint
{
public:
    explicit KavloEndpoint(const std::filesystem::path& dataDirectory);

    std::string Path() const override { return "/search/vps"; }
    std::vector<std::string> Methods() const override { return {"GET"}; }
    Answer Handle(const RecordedRequest& request, const ServerFacts& facts) override;

private:
    nlohmann::ordered_json _english;
    nlohmann::ordered_json _russian;
    std::vector<SampleRegion> _regions;
};

} // namespace Tovrin::Standin
