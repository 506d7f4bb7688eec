#include "standin/endpoints/SpeechStartupEndpoint.h"

#include <regex>
#include <sstream>
#include <stdexcept>

#include "standin/endpoints/SampleData.h"
#include "standin/protocol/ProtocolError.h"
#include "standin/protocol/Query.h"
#include "standin/text/Xml.h"

namespace Tovrin::Standin {

namespace {

using Protocol::KeyRule;
using Protocol::ProtocolError;
namespace Values = Protocol::Values;

/// A number as a stream writes it with six significant digits: 0, 48.2082, -1.5e-05.
const char* const ShortNumber = R"(-?[0-9]+(\.[0-9]+)?(e[-+][0-9]+)?)";

const std::vector<KeyRule>& SpeechStartupKeys()
{
    static const std::vector<KeyRule> rules = {
        {"app_id", true, Values::NonEmpty()},
        {"app_platform", true, Values::Exactly("wp")},
        {"ll", true,
         Values::Pattern(std::string("^") + ShortNumber + "," + ShortNumber + "$",
                         "must be latitude,longitude with six significant digits (0,0 without a position)")},
        // Empty when the device names no preferred language.
        {"locale", true,
         [](std::string_view value) { return value.empty() ? std::nullopt : Values::LanguageTag()(value); }},
        {"manufacturer", true, Values::Any()},
        {"model", true, Values::Any()},
        {"os_version", true, Values::NonEmpty()},
        {"parlotune_version", true, Values::Digits()},
        {"parlotune_version_name", true,
         Values::Pattern(R"(^[0-9]+(\.[0-9]+)*$)", "must be digits and dots")},
        {"protocol_version", true, Values::Exactly("2")},
        {"query_hosts", true, Values::Exactly("1")},
        {"screen_height", true, Values::Digits()},
        {"screen_width", true, Values::Digits()},
        {"utf", true, Values::Exactly("1")},
        {"uuid", false, Values::NonEmpty()},
    };
    return rules;
}

} // namespace

SpeechStartupEndpoint::SpeechStartupEndpoint(const std::filesystem::path& dataDirectory)
{
    const auto data = SampleData::ReadJson(dataDirectory / "startup.json");
    _uuid = data.at("uuid").get<std::string>();
    _settings = ReadSettings(data);
}

SpeechStartupEndpoint::Settings SpeechStartupEndpoint::ReadSettings(const nlohmann::ordered_json& startup)
{
    static const std::regex elementName(R"(^[a-z][a-z0-9_]*$)");
    Settings settings;
    for (const auto& [name, value] : startup.at("speech").items()) {
        if (!std::regex_match(name, elementName))
            throw std::runtime_error("the speech setting '" + name + "' in startup.json is no element name");
        settings.emplace_back(name, value.get<std::string>());
    }
    return settings;
}

std::string SpeechStartupEndpoint::Section(const std::string& speechAddress, const std::string& uuid,
                                           const Settings& settings, const std::string& indent)
{
    using Text::EscapeXml;
    std::ostringstream xml;
    xml << indent << "<query_hosts>\n";
    xml << indent << "  <host type=\"voice\">" << EscapeXml(speechAddress) << "</host>\n";
    xml << indent << "  <host type=\"orvo\">" << EscapeXml(speechAddress) << "</host>\n";
    xml << indent << "</query_hosts>\n";
    xml << indent << "<uuid>" << EscapeXml(uuid) << "</uuid>\n";
    for (const auto& [name, value] : settings)
        xml << indent << "<" << name << ">" << EscapeXml(value) << "</" << name << ">\n";
    return xml.str();
}

Answer SpeechStartupEndpoint::Handle(const RecordedRequest& request, const ServerFacts& facts)
{
    const auto values = Protocol::CheckKeys(Protocol::ParseFormQuery(request.Query(), Protocol::Marks::Uri),
                                            SpeechStartupKeys());
    std::string digits;
    for (const char c : values.At("parlotune_version_name"))
        if (c != '.')
            digits += c;
    if (values.At("parlotune_version") != digits)
        throw ProtocolError("query key 'parlotune_version' = '" + values.At("parlotune_version") +
                            "': the version name " + values.At("parlotune_version_name") + " travels as '" +
                            digits + "'");
    if (!request.body.empty())
        throw ProtocolError("the speech engine's start-up request carries no body");

    const auto uuid = values.Get("uuid").value_or(_uuid);
    std::ostringstream xml;
    // The engine reads its values straight below the root.
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<startup>\n"
        << Section(facts.speechAddress, uuid, _settings, "  ") << "</startup>\n";
    return Answer::Xml(xml.str());
}

} // namespace Tovrin::Standin
