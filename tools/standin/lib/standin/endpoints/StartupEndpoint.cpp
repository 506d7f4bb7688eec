/*
 * Checks the app's start-up request against a fixed set of query keys, settles on a country and
 * writes the XML answer. The constructor loads startup.json once into members that requests
 * afterwards only read. In a request the key rules come first, because CheckVersions relies on the
 * form they demand; then a POST has its location form read. A breach found here throws a
 * ProtocolError before any XML is written. The country comes from the position when a known area
 * holds it, otherwise from the locale.
 */
#include "standin/endpoints/StartupEndpoint.h"

#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

#include "standin/endpoints/SampleData.h"
#include "standin/endpoints/SpeechStartupEndpoint.h"
#include "standin/protocol/Multipart.h"
#include "standin/protocol/ProtocolError.h"
#include "standin/protocol/Query.h"
#include "standin/text/Ascii.h"
#include "standin/text/Xml.h"

namespace Tovrin::Standin {

namespace {

using Protocol::KeyRule;
using Protocol::ProtocolError;
namespace Values = Protocol::Values;

/// The services a client may ask for, as it names them.
const std::set<std::string> KnownServices = {"auto",   "images", "sites",  "ovalta", "maps",
                                             "market", "news",   "verbix", "video"};

/// The host kinds of the answer, in the names the client reads.
constexpr const char* HostKinds[] = {"Startup", "Search", "Suggest", "Kavlo", "Logs"};

// CheckVersions cuts the value at its first two dots and converts the pieces to numbers, so it
// depends on this pattern: loosening it means changing that method too.
Protocol::ValueCheck DottedVersion()
{
    return Values::Pattern(R"(^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$)",
                           "must be the four parts of the version, major.minor.build.revision");
}

// Returns a check that yields a fault text, or nullopt for a good value. Order is free, but each
// service may appear once. Handle writes the names into its XML as they are, which works because
// nothing outside KnownServices passes here.
Protocol::ValueCheck ServiceList()
{
    return [](std::string_view value) -> std::optional<std::string> {
        std::set<std::string> seen;
        std::istringstream items{std::string(value)};
        std::string item;
        std::size_t count = 0;
        while (std::getline(items, item, ',')) {
            ++count;
            // An empty item fails here as well: "news,,maps" gives "news" and then "", which is
            // not in the set.
            if (!KnownServices.contains(item))
                return "'" + item + "' is no service the app can show";
            if (!seen.insert(item).second)
                return "'" + item + "' is named twice";
        }
        // getline yields no item after a final comma, so "news," gives just "news" and the comma
        // has to be looked for separately. The count is tested first because back() must not be
        // called on an empty value.
        if (count == 0 || value.back() == ',')
            return "must name the services joined with ','";
        return std::nullopt;
    };
}

// The rules are built on the first call and shared by later ones. Only uuid is marked false, which
// is why Handle reads it through Get with a fallback and the other keys through At.
const std::vector<KeyRule>& StartupKeys()
{
    static const std::vector<KeyRule> rules = {
        {"app_platform", true, Values::Exactly("wp")},
        {"app_version", true, Values::Digits(3)},
        {"app_version_name", true, DottedVersion()},
        {"uuid", false, Values::NonEmpty()},
        {"protocol_version", true, Values::Exactly("2")},
        {"position_to_show", true, Values::Exactly("1")},
        {"detect_locale", true, Values::Exactly("1")},
        {"query_hosts", true, Values::Exactly("1")},
        {"parlotune_version", true, Values::Exactly("3")},
        {"search_verticals", true, ServiceList()},
        {"startup_clid", true, Values::NonEmpty()},
        {"locale", true, Values::LanguageTag()},
        {"manufacturer", true, Values::Any()},
        {"model", true, Values::Any()},
        {"os_version", true, Values::Any()},
        {"screen_width", true, Values::Digits()},
        {"screen_height", true, Values::Digits()},
    };
    return rules;
}

/// app_version is the major part and the minor part with at least two digits of app_version_name.
void CheckVersions(const Protocol::QueryValues& values)
{
    const auto& name = values.At("app_version_name");
    const auto firstDot = name.find('.');
    const auto secondDot = name.find('.', firstDot + 1);
    // Going through a number drops leading zeros, so "03" and "3" give the same major part.
    const auto major = std::to_string(std::stoull(name.substr(0, firstDot)));
    auto minor = std::to_string(std::stoull(name.substr(firstDot + 1, secondDot - firstDot - 1)));
    if (minor.size() < 2)
        minor.insert(0, 2 - minor.size(), '0');
    if (values.At("app_version") != major + minor)
        throw ProtocolError("query key 'app_version' = '" + values.At("app_version") + "': version " + name +
                            " travels as '" + major + minor + "'");
}

struct Location
{
    double latitude;
    double longitude;
};

// Accepts a form with one text part that matches the document exactly, and throws a ProtocolError
// otherwise. The numbers are checked in two stages: the expression finds where they stand, then
// the check below judges their form and range.
Location ReadLocationDescription(const RecordedRequest& request)
{
    const auto contentType = request.Header("Content-Type");
    if (!contentType)
        throw ProtocolError(
            "a POST of the start-up request carries a multipart form, but there is no Content-Type");
    const auto parts = Protocol::ParseMultipartForm(*contentType, request.body);
    if (parts.size() != 1 || parts.front().name != "location_description")
        throw ProtocolError("the start-up form holds exactly one part, 'location_description'");
    const auto& part = parts.front();
    if (part.fileName)
        throw ProtocolError("the part 'location_description' is text, not a file");

    // Static, so the expression is compiled once. It leaves no room for blanks or line breaks
    // between elements. The captures take any text up to the next '<', so that a bad number gets
    // its own message instead of failing the whole document.
    static const std::regex document(
        R"(^<location_description><common><version>1\.0</version></common><position><latitude>([^<]*)</latitude>)"
        R"(<longitude>([^<]*)</longitude></position></location_description>$)");
    std::smatch match;
    if (!std::regex_match(part.content, match, document))
        throw ProtocolError("the part 'location_description' is not the location document: " + part.content);
    const auto check = [](const std::string& value, const char* name, double limit) {
        if (const auto fault = Values::SixDecimals(-limit, limit)(value))
            throw ProtocolError(std::string("the location document's ") + name + " '" + value + "' " +
                                *fault);
        return Protocol::ParseSixDecimals(value);
    };
    // Braced initialisers are evaluated from left to right, so when both numbers are wrong the
    // latitude is the one reported.
    return {check(match[1].str(), "latitude", 90), check(match[2].str(), "longitude", 180)};
}

} // namespace

// Fields are read with at(), so a missing one throws and the endpoint is not created. The areas
// keep their order in the file, which decides between overlapping ones.
StartupEndpoint::StartupEndpoint(const std::filesystem::path& dataDirectory, StartupFaults faults)
    : _faults(faults)
{
    const auto data = SampleData::ReadJson(dataDirectory / "startup.json");
    _uuid = data.at("uuid").get<std::string>();
    _searchClid = data.at("searchClid").get<std::string>();
    _defaultCountry = data.at("defaultCountry").get<std::string>();
    for (const auto& area : data.at("countryAreas")) {
        _areas.push_back({area.at("country").get<std::string>(), area.at("south").get<double>(),
                          area.at("west").get<double>(), area.at("north").get<double>(),
                          area.at("east").get<double>()});
    }
    // CountryForLocale looks languages up in lower case, so the keys in startup.json have to be
    // lower case to be found.
    for (const auto& [language, country] : data.at("languageCountries").items())
        _languageCountries[language] = country.get<std::string>();
    for (const auto& [service, enabled] : data.at("services").items())
        _services[service] = enabled.get<bool>();
    _speechParameters = SpeechStartupEndpoint::ReadSettings(data);
}

// Returns the first area that holds the point, borders included, or an empty string when none
// does. Since west must not exceed east for a match, an area across the 180th meridian has to be
// listed as two.
std::string StartupEndpoint::CountryFor(double latitude, double longitude) const
{
    for (const auto& area : _areas) {
        if (latitude >= area.south && latitude <= area.north && longitude >= area.west &&
            longitude <= area.east)
            return area.id;
    }
    return {};
}

// Prefers a two-letter region in the locale, then the language's country, then the default.
// "en-us" gives "US"; "es-419" has a three-character region, so "es" is looked up instead.
std::string StartupEndpoint::CountryForLocale(const std::string& locale) const
{
    const auto dash = locale.find('-');
    if (dash != std::string::npos) {
        const auto region = locale.substr(dash + 1);
        if (region.size() == 2) {
            std::string upper = region;
            // The cast to unsigned char is needed because toupper is undefined for negative char
            // values.
            for (auto& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return upper;
        }
    }
    // Without a dash, substr(0, npos) is the whole locale, so "ru" is looked up as it stands.
    const auto found = _languageCountries.find(Text::ToLowerAscii(locale.substr(0, dash)));
    return found == _languageCountries.end() ? _defaultCountry : found->second;
}

Answer StartupEndpoint::Handle(const RecordedRequest& request, const ServerFacts& facts)
{
    const auto values = Protocol::CheckKeys(Protocol::ParseFormQuery(request.Query()), StartupKeys());
    CheckVersions(values);

    std::optional<Location> location;
    if (request.method == "POST")
        location = ReadLocationDescription(request);
    else if (!request.body.empty())
        throw ProtocolError("a GET of the start-up request carries no body");

    std::string country;
    bool reliable = false;
    if (location) {
        country = CountryFor(location->latitude, location->longitude);
        reliable = !country.empty();
    }
    // Reached both without a position and with one outside the known areas; in either case
    // reliable stays false, as the country is then derived from the locale alone.
    if (country.empty())
        country = CountryForLocale(values.At("locale"));

    // The same identifier goes into the answer's own element and into the speech section, so the
    // two agree.
    const auto uuid = values.Get("uuid").value_or(_uuid);
    using Text::EscapeXml;
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<startup>\n  <query_hosts>\n";
    for (const char* kind : HostKinds)
        xml << "    <host type=\"" << kind << "\">" << EscapeXml(facts.address) << "</host>\n";
    xml << "  </query_hosts>\n";
    xml << "  <locale>\n    <country reliable=\"" << (reliable ? "true" : "false") << "\">"
        << EscapeXml(country) << "</country>\n  </locale>\n";
    xml << "  <search_verticals>\n";
    std::istringstream asked(values.At("search_verticals"));
    std::string service;
    // Answers the services in the order they were asked for. A known service that startup.json
    // doesn't list is reported as disabled.
    while (std::getline(asked, service, ',')) {
        const auto found = _services.find(service);
        const bool enabled = found != _services.end() && found->second;
        xml << "    <v enabled=\"" << (enabled ? "true" : "false") << "\" type=\"" << service << "\"/>\n";
    }
    xml << "  </search_verticals>\n";
    xml << "  <search_clid>" << EscapeXml(_searchClid) << "</search_clid>\n";
    xml << "  <uuid>" << EscapeXml(uuid) << "</uuid>\n";
    // The speech engine reads this section by itself: its hosts, then one element per setting.
    if (!_faults.withoutSpeechSection) {
        xml << "  <parlotune>\n";
        xml << SpeechStartupEndpoint::Section(facts.speechAddress, uuid, _speechParameters, "    ");
        xml << "  </parlotune>\n";
    }
    xml << "</startup>\n";
    auto answer = Answer::Xml(xml.str());
    // Nothing waits here: the delay is only recorded in the answer.
    answer.delay = _faults.delay;
    return answer;
}

} // namespace Tovrin::Standin
