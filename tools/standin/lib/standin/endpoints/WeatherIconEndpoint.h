#pragma once

#include "standin/endpoints/Endpoint.h"

namespace Tovrin::Standin {

/// GET /weather/i/icons/110x110/{white|black}/<name>.png: the weather icons that the weather
/// tab asks for by the icon names of the results answer; white ones for dark backgrounds.
class WeatherIconEndpoint final : public Endpoint
{
public:
    std::string Path() const override { return "/weather/i/icons/110x110/"; }
    std::vector<std::string> Methods() const override { return {"GET"}; }
    Answer Handle(const RecordedRequest& request, const ServerFacts& facts) override;
};

} // namespace Tovrin::Standin
