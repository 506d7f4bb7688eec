#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "standin/endpoints/Endpoint.h"

namespace Tovrin::Standin {

/// /tovmobile/startup: the handshake. A GET when the client knows no position, a POST of a
/// multipart form with its location description when it does; the XML answer gives the hosts
/// (all the stand-in's own), the user identifier, the partner identifier, the enabled services,
/// the country and the speech engine's section.
///
/// The user identifier is the one the client sends, else the one in the data folder's
/// startup.json: stable for one copy of the sample data, so a client that forgot its own gets the
/// same one back. `faults` may hold every answer back or leave the speech section out.
class StartupEndpoint final : public Endpoint
{
public:
    explicit StartupEndpoint(const std::filesystem::path& dataDirectory, StartupFaults faults = {});

    std::string Path() const override { return "/tovmobile/startup"; }
    std::vector<std::string> Methods() const override { return {"GET", "POST"}; }
    Answer Handle(const RecordedRequest& request, const ServerFacts& facts) override;

private:
    struct CountryArea
    {
        std::string id;
        double south, west, north, east;
    };

    std::string CountryFor(double latitude, double longitude) const;
    std::string CountryForLocale(const std::string& locale) const;

    std::string _uuid;
    std::string _searchClid;
    std::string _defaultCountry;
    std::vector<CountryArea> _areas;
    std::map<std::string, std::string> _languageCountries;
    std::map<std::string, bool> _services;
    std::vector<std::pair<std::string, std::string>> _speechParameters;
    StartupFaults _faults;
};

} // namespace Tovrin::Standin
