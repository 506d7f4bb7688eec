/*
 * Answers a home page request with JSON made from sample data that is loaded once at construction.
 * Handle checks the query, settles the language and the region, and hands both, with today's date,
 * to a Filler, which copies the sample tree and expands its shorthand on the way. The filled
 * blocks are then put behind a fresh "meta" block that names the region and language used. Nothing
 * loaded is changed by a request, so calls on several threads need no lock.
 */
#include "standin/endpoints/KavloEndpoint.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "standin/endpoints/SampleData.h"
#include "standin/protocol/CommonParameters.h"
#include "standin/protocol/ProtocolError.h"
#include "standin/protocol/Query.h"
#include "standin/text/Ascii.h"

namespace Tovrin::Standin {

namespace {

using Json = nlohmann::ordered_json;
using Protocol::ProtocolError;
namespace Values = Protocol::Values;

const std::vector<Protocol::KeyRule>& HomeKeys()
{
    // Built on the first call and shared afterwards; C++ makes that first initialisation safe when
    // several server threads arrive together. Handle reads scr_w and scr_h2 with At, so both must
    // stay required here, while region_id is asked for with Get and may be absent.
    static const auto rules = Protocol::WithCommonKeys({
        {"vp_ids", true, Values::Exactly("KavloV3View")},
        {"vp_format", true, Values::Exactly("pojo")},
        {"scr_w", true, Values::Digits()},
        {"scr_h", true, Values::Digits()},
        {"scr_h2", true, Values::Digits()},
        {"region_id", false, Values::Pattern("^-?[0-9]{1,10}$", "must be a whole number")},
    });
    return rules;
}

/// Turns the sample data's shorthand into the wire form: placeholders filled, "link" into
/// actions, "picture:KIND:NAME" into image cells, "date:now" into a date cell, TV events timed
/// from now.
class Filler
{
public:
    Filler(std::string address, std::string city, std::string today)
        : _address(std::move(address))
        , _city(std::move(city))
        , _today(std::move(today))
    {}

    // Walks the tree recursively and returns a new one, leaving the sample data as loaded.
    // Numbers, booleans and nulls are copied as they are, and placeholders are filled in values,
    // not in keys.
    Json Fill(const Json& value) const
    {
        if (value.is_string())
            return FillString(value.get<std::string>());
        if (value.is_array()) {
            // Starting from an explicit array keeps an empty list as [] on the wire; a default
            // Json would be written as null.
            Json result = Json::array();
            for (const auto& item : value)
                result.push_back(Fill(item));
            return result;
        }
        if (!value.is_object())
            return value;
        Json result = Json::object();
        for (const auto& [key, item] : value.items()) {
            if (key == "link")
                result["actions"] = Actions(item.get<std::string>());
            else if (key == "events")
                result[key] = TvEvents(item);
            else
                result[key] = Fill(item);
        }
        return result;
    }

private:
    std::string Text(std::string text) const
    {
        // Although this method is called Text as well, a name before "::" is looked up only among
        // namespaces and types, so this reaches the Text namespace.
        Text::ReplaceAll(text, "{city}", _city);
        Text::ReplaceAll(text, "{today}", _today);
        return text;
    }

    Json FillString(const std::string& raw) const
    {
        // Placeholders go first, so that a picture's name may contain {city} or {today}.
        auto text = Text(raw);
        if (text == "date:now") {
            return {{"date", std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count()}};
        }
        if (!text.starts_with("picture:"))
            return text;
        const auto rest = text.substr(8);
        // "picture:icon:tv" leaves "icon:tv", hence kind "icon" and name "tv". Without a second
        // colon, npos + 1 wraps to 0 and the whole rest serves as both kind and name.
        const auto colon = rest.find(':');
        const auto kind = rest.substr(0, colon);
        const auto name = rest.substr(colon + 1);
        if (kind == "weather")
            return {{"src", _address + "/weather/i/icons/110x110/white/" + name + ".png"}, {"type", name}};
        if (kind == "icon")
            return {{"src", _address + "/pictures/icon/" + name + ".png?w=96"}};
        if (kind == "map")
            return {{"src", _address + "/pictures/map/" + Text::HashName(name) + ".png?w=640&h=800"}};
        return {{"src", _address + "/pictures/" + kind + "/" + Text::HashName(name) + ".png?w=240&h=360"}};
    }

    /// "host|title" links to a sample site page; a link with a scheme of its own ("native://...",
    /// "intent://...") travels as it stands.
    Json Actions(const std::string& link) const
    {
        if (link.find("://") != std::string::npos)
            return Json::array({{{"data", {{"data", link}, {"schema", ""}}}, {"intent", "view"}}});
        const auto bar = link.find('|');
        const auto host = link.substr(0, bar);
        // The title is filled before it is hashed, so the path and the "t" parameter come from the
        // same final text. A link without a bar is its own host and title.
        const auto title = Text(link.substr(bar + 1));
        return Json::array({{{"data",
                              {{"data", _address + "/sites/" + host + "/" + Text::HashName(title) +
                                            "?t=" + Protocol::FormEscape(title)},
                               {"schema", ""}}},
                             {"intent", "view"}}});
    }

    /// Events are written relative to now: "in" minutes from now, for "length" minutes. The
    /// event's own "ttl" is the time until it ends; one that has ended is left out.
    Json TvEvents(const Json& events) const
    {
        const auto now = std::time(nullptr);
        Json result = Json::array();
        for (const auto& event : events) {
            const auto start = now + event.at("in").get<std::time_t>() * 60;
            // Counted in minutes from now: "in" -10 with "length" 30 gives 20, so the ttl is
            // "1200" seconds; "in" -30 with "length" 30 gives 0 and the event is dropped.
            const auto ends = event.at("in").get<long>() + event.at("length").get<long>();
            if (ends <= 0)
                continue;
            std::tm local{};
            // localtime_r writes to the caller's own struct, whereas localtime shares one buffer
            // between the server's threads.
            localtime_r(&start, &local);
            char time[8];
            std::snprintf(time, sizeof time, "%02d:%02d", local.tm_hour, local.tm_min);
            Json filled{
                {"meta", Json::array({{{"name", "ttl"}, {"value", std::to_string(ends * 60)}}})},
                {"actions", Actions("tv.tovrin.example|" + event.at("event").at("text").get<std::string>())},
                {"channel", Fill(event.at("channel"))},
                {"event", Fill(event.at("event"))},
                {"time", {{"text", time}}}};
            result.push_back(std::move(filled));
        }
        return result;
    }

    std::string _address;
    std::string _city;
    std::string _today;
};

} // namespace

KavloEndpoint::KavloEndpoint(const std::filesystem::path& dataDirectory)
    : _english(SampleData::ReadJson(dataDirectory / "kavlo" / "home.en.json"))
    , _russian(SampleData::ReadJson(dataDirectory / "kavlo" / "home.ru.json"))
    , _regions(LoadRegions(dataDirectory / "region"))
{}

Answer KavloEndpoint::Handle(const RecordedRequest& request, const ServerFacts& facts)
{
    const auto values = Protocol::CheckKeys(Protocol::ParseFormQuery(request.Query()), HomeKeys());
    Protocol::CheckCommonRelations(values);
    const auto width = std::stoll(values.At("scr_w"));
    // The product is cut to a whole number: 1080 gives 1350, and 1081 gives 1351 from 1351.25. The
    // comparison is on text, so a leading zero in scr_h2 is refused.
    const auto expected = std::to_string(static_cast<long long>(static_cast<double>(width) * 1.25));
    if (values.At("scr_h2") != expected)
        throw ProtocolError("query key 'scr_h2' = '" + values.At("scr_h2") + "': must be scr_w times 1.25, " +
                            expected);

    const auto& lang = values.At("lang");
    const bool russian = lang == "ru" || lang.starts_with("ru-");
    const auto language = russian ? "ru" : "en";
    const SampleRegion* region = nullptr;
    // An explicit region wins over a position, and an unknown one ends in 404 instead of falling
    // back. Ids are compared as text, so a ten-digit id needs no conversion that could overflow.
    if (const auto id = values.Get("region_id")) {
        for (const auto& candidate : _regions) {
            if (std::to_string(candidate.id) == *id)
                region = &candidate;
        }
        if (!region)
            return Answer::Text(404, "there is no region " + *id + " in the sample data");
    } else if (const auto position = Protocol::PositionOf(values)) {
        // Compares squared distances in degrees, which order the same as the distances themselves.
        // Longitude is scaled by the cosine of the latitude: at 60 degrees, two degrees of
        // longitude count as one of latitude. On a tie the earlier region stays.
        double nearest = 1e18;
        for (const auto& candidate : _regions) {
            const double dLat = candidate.latitude - position->latitude;
            const double dLon =
                (candidate.longitude - position->longitude) * std::cos(position->latitude * 3.14159265 / 180);
            if (dLat * dLat + dLon * dLon < nearest) {
                nearest = dLat * dLat + dLon * dLon;
                region = &candidate;
            }
        }
    }
    // With neither region nor position the default goes by place in the list, first for Russian
    // and third otherwise, so reordering the sample regions changes it.
    if (!region)
        region = &(russian ? _regions.front() : _regions.at(2));

    const auto now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char today[32];
    if (russian) {
        // Russian month names stand in the genitive, as they follow the day. tm_mon counts from 0
        // and indexes the table directly.
        static const char* const months[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                             "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
        std::snprintf(today, sizeof today, "%d %s", local.tm_mday, months[local.tm_mon]);
    } else {
        static const char* const months[] = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
        std::snprintf(today, sizeof today, "%s %d", months[local.tm_mon], local.tm_mday);
    }
    const Filler filler(facts.address, region->Name(language), today);
    auto answer = filler.Fill(russian ? _russian : _english);
    // Json is the ordered variant, so "layout" and "meta" come first on the wire and the other
    // blocks follow in sample order. A lang such as "en-GB" is reported as "en".
    Json page{{"layout", answer.at("layout")},
              {"meta", Json::array({{{"name", "geo"}, {"value", std::to_string(region->id)}},
                                    {{"name", "lang"}, {"value", lang.substr(0, 2)}}})}};
    for (const auto& [key, block] : answer.items()) {
        if (key != "layout")
            page[key] = block;
    }
    return Answer::Json(page.dump());
}

} // namespace Tovrin::Standin
