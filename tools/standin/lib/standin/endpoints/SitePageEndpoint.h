#pragma once

#include <filesystem>
#include <string>

#include "standin/endpoints/Endpoint.h"

namespace Tovrin::Standin {

/// GET /sites/<host>/<page>[?t=TITLE&q=QUERY]: the small HTML page behind a result link or a
/// home-page element, on an invented site: its host as the masthead, the title and a few
/// paragraphs that follow from the query.
class SitePageEndpoint final : public Endpoint
{
public:
    explicit SitePageEndpoint(const std::filesystem::path& dataDirectory);

    std::string Path() const override { return "/sites/"; }
    std::vector<std::string> Methods() const override { return {"GET"}; }
    Answer Handle(const RecordedRequest& request, const ServerFacts& facts) override;

private:
    std::string _template;
};

} // namespace Tovrin::Standin
