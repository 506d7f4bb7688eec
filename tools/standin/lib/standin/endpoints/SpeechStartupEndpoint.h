#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "standin/endpoints/Endpoint.h"

namespace Tovrin::Standin {

/// /parlotune/startup: the speech engine's own start-up request, which it sends when the app had
/// no section for it. The query must carry the engine's keys in their order, form-escaped; the XML
/// answer gives the recognition host, the user identifier (the one the request carries, else the
/// one in startup.json) and the speech settings of startup.json.
class SpeechStartupEndpoint final : public Endpoint
{
public:
    using Settings = std::vector<std::pair<std::string, std::string>>;

    explicit SpeechStartupEndpoint(const std::filesystem::path& dataDirectory);

    std::string Path() const override { return "/parlotune/startup"; }
    std::vector<std::string> Methods() const override { return {"GET"}; }
    Answer Handle(const RecordedRequest& request, const ServerFacts& facts) override;

    /// The settings of startup.json's "speech" object, in their order; throws std::runtime_error
    /// for a name that is no element name.
    static Settings ReadSettings(const nlohmann::ordered_json& startup);
    /// The engine's start-up values as XML elements, one a line after `indent`: its hosts, the
    /// user identifier, then one element per setting.
    static std::string Section(const std::string& speechAddress, const std::string& uuid,
                               const Settings& settings, const std::string& indent);

private:
    std::string _uuid;
    Settings _settings;
};

} // namespace Tovrin::Standin
