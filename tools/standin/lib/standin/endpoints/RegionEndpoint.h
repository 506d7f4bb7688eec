#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "standin/endpoints/Endpoint.h"

namespace Tovrin::Standin {

/// One region of the sample data, with its names in English and Russian.
struct SampleRegion
{
    int id = 0;
    std::string english;
    std::string russian;
    double latitude = 0;
    double longitude = 0;

    /// The Russian name for "ru", the English one otherwise.
    const std::string& Name(std::string_view language) const;
};

/// The regions of `region/regions.json` below the data directory, most populous first.
std::vector<SampleRegion> LoadRegions(const std::filesystem::path& regionDirectory);

/// GET /api/search/2/search.xml (the region service): the regions whose name, in the asked
/// language or in English, begins with the text in `part` or has a word that does, as a JSON
/// array [part, [[name, id], ...]] of at most `response_size` regions. An empty text gives the
/// most populous ones.
class RegionEndpoint final : public Endpoint
{
public:
    explicit RegionEndpoint(const std::filesystem::path& dataDirectory);

    std::string Path() const override { return "/api/search/2/search.xml"; }
    std::vector<std::string> Methods() const override { return {"GET"}; }
    Answer Handle(const RecordedRequest& request, const ServerFacts& facts) override;

private:
    std::vector<SampleRegion> _regions;
};

} // namespace Tovrin::Standin
