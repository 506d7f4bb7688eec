/*
 * Answers search requests with JSON views made from two sets of sample answers, one Russian and
 * one English. Handle checks the query, chooses the set, corrects the spelling and puts the result
 * into a Search, from which a Writer made for that one answer builds the views. The Writer numbers
 * its cells with a running counter and picks sites by a hash of the folded query, so a repeated
 * query gets the same documents, while dates and request identifiers follow the clock. Phrases in
 * the sample data decide which cards and views appear, and they are compared with folded text, so
 * they must be stored folded.
 */
#include "standin/endpoints/SerpEndpoint.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <regex>

#include "standin/endpoints/SampleData.h"
#include "standin/protocol/CommonParameters.h"
#include "standin/protocol/ProtocolError.h"
#include "standin/protocol/Query.h"
#include "standin/text/Ascii.h"
#include "standin/text/Utf8.h"

namespace Tovrin::Standin {

namespace {

using Json = nlohmann::ordered_json;
using Protocol::ProtocolError;
namespace Values = Protocol::Values;

// Shared by both key lists, so that a first request and a follow-up accept the same types.
const char* const TypePattern = "^(images|maps|news|sites|translation|video)$";

const std::vector<Protocol::KeyRule>& FirstPageKeys()
{
    // The list is built on the first call and kept in a static, so the returned reference stays
    // valid for later requests.
    static const auto rules = [] {
        auto keys = Protocol::CommonKeys();
        const std::vector<Protocol::KeyRule> own{
            {"clid", false, Values::NonEmpty()},
            {"text", true, Values::NonEmpty()},
            {"type", true,
             Values::Pattern(TypePattern, "must be images, maps, news, sites, translation or video")},
            {"query_source", true,
             Values::Pattern("^(type|voice|suggest|history)$", "must be type, voice, suggest or history")},
            {"app_req_id", false, Values::NonEmpty()},
        };
        keys.insert(keys.end(), own.begin(), own.end());
        for (auto& rule : Protocol::PositionKeys())
            keys.push_back(std::move(rule));
        keys.push_back({"noreask", false, Values::Exactly("1")});
        // The rules admit "from" and "to" with any type; Handle then refuses them unless the type
        // is translation.
        keys.push_back({"from", false, Values::Pattern("^[a-z]{2}$", "must be a two-letter language code")});
        keys.push_back({"to", false, Values::Pattern("^[a-z]{2}$", "must be a two-letter language code")});
        return keys;
    }();
    return rules;
}

/// The follow-up form: the keys of an address that an answer gave, then the app and device keys.
const std::vector<Protocol::KeyRule>& FollowUpKeys()
{
    static const auto rules = [] {
        // A page number starts at 1 because the first page is asked for without "p"; "p=1"
        // therefore means the second page.
        std::vector<Protocol::KeyRule> keys{
            {"text", true, Values::NonEmpty()},
            {"type", true,
             Values::Pattern(TypePattern, "must be images, maps, news, sites, translation or video")},
            {"p", false, Values::Pattern("^[1-9][0-9]*$", "must be a page number from 1")},
            {"snippet", false, Values::Digits()},
            {"noreask", false, Values::Exactly("1")},
        };
        for (auto& rule : Protocol::CommonKeys()) {
            // These two are skipped while the other common keys are taken over, so a new common
            // key becomes part of the follow-up form by itself.
            if (rule.key != "uuid" && rule.key != "lang")
                keys.push_back(std::move(rule));
        }
        return keys;
    }();
    return rules;
}

// Real time since the Unix epoch, for the answer's timestamp and identifiers. Dates in cells come
// from WallClock instead, which is shifted by the local time zone.
std::int64_t NowMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// Today's local midnight plus `minutes`, as milliseconds of a clock that shows local time: the
/// client shows these dates as they are, without a time-zone conversion.
std::int64_t WallClock(std::int64_t minutes)
{
    // The local calendar day is taken apart, set to midnight and put together again by timegm as
    // if it were UTC. Minutes are added after that, so a day is 1440 minutes even when the clocks
    // change: 600 gives 10:00 today, and -2280 gives 10:00 two days ago.
    const auto now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    return (static_cast<std::int64_t>(timegm(&local)) + minutes * 60) * 1000;
}

// From 0 to 1439 in local time; 14:07 gives 847. The result fits WallClock, which counts from the
// same midnight.
std::int64_t MinutesSinceMidnight()
{
    const auto now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 60 + local.tm_min;
}

std::string UppercaseFirst(const std::string& text)
{
    // Works on code points, because a Cyrillic letter takes two bytes in UTF-8 and cannot be
    // changed as a single char. Text that does not decode, or is empty, comes back as it was.
    auto points = Text::DecodeUtf8(text);
    if (!points || points->empty())
        return text;
    auto& first = points->front();
    // Latin a to z and Cyrillic а to я lie 0x20 above their capitals. The letter ё lies outside
    // that block, 0x50 above its capital, and so has a case of its own. Other letters, such as é,
    // stay as they are.
    if ((first >= U'a' && first <= U'z') || (first >= 0x430 && first <= 0x44F))
        first -= 0x20;
    else if (first == 0x451)
        first = 0x401;
    return Text::EncodeUtf8(*points);
}

/// True when the phrase stands in the folded text at the start of a word.
bool HasPhrase(const std::string& folded, const std::string& phrase)
{
    // A hit inside a word does not end the search: in "smart art" the phrase "art" is found first
    // at 2, after an "m", and then at 6, after a space. The end of the phrase is not checked, so
    // "car" also fits "cars". An empty phrase would fit every text.
    for (auto at = folded.find(phrase); at != std::string::npos; at = folded.find(phrase, at + 1)) {
        if (at == 0 || folded[at - 1] == ' ')
            return true;
    }
    return false;
}

// An empty list matches nothing, which is how a set of sample answers can switch a card off.
bool MatchesAny(const std::string& folded, const Json& phrases)
{
    for (const auto& phrase : phrases) {
        if (HasPhrase(folded, phrase.get<std::string>()))
            return true;
    }
    return false;
}

// The order of the entries is their priority when a query fits several. The pointer leads into the
// given JSON, so it holds only as long as that JSON does, and it is null when nothing fits. An
// entry without "match" makes the lookup throw.
const Json* FirstMatching(const std::string& folded, const Json& entries)
{
    for (const auto& entry : entries) {
        if (MatchesAny(folded, entry.at("match")))
            return &entry;
    }
    return nullptr;
}

std::string Hhmm(std::int64_t minutes)
{
    char text[8];
    // The double remainder brings times of other days, negative ones included, into one day: 1500
    // becomes 60 and prints 01:00, -30 becomes 1410 and prints 23:30.
    minutes = ((minutes % 1440) + 1440) % 1440;
    std::snprintf(text, sizeof text, "%02d:%02d", int(minutes / 60), int(minutes % 60));
    return text;
}

// What Handle learned from one request, in the form the Writer reads. A difference between text
// and typed is what makes Sites show the misspelling card, so both must be set even when nothing
// was corrected.
struct Search
{
    std::string text;  // what was searched for, after any correction
    std::string typed; // the query as sent
    std::string type;
    // Counts from zero, unlike what a reader would call the first page.
    int page = 0;
    std::optional<int> snippet;
    bool noReask = false;
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::optional<Protocol::Position> position;
};

/// Writes the views of one answer; every cell gets an "@id" of its own.
class Writer
{
public:
    // The data, the converter groups and the search are kept as references and must outlive the
    // writer. Handle meets this by holding the search as a local declared before it and the rest
    // in the endpoint.
    Writer(const Json& data, const std::vector<ConverterGroup>& converter, std::string address,
           const Search& search)
        : _data(data)
        , _converter(converter)
        , _address(std::move(address))
        , _search(search)
        , _folded(Text::FoldCase(search.text))
        , _russian(Text::HasCyrillic(search.text))
        , _hash(Text::StableHash(_folded))
    {}

    Json Views();
    Json ExtraSnippet(int index);

private:
    std::string Fill(std::string text, const std::string& query) const
    {
        // The two placeholders differ only in case: {Query} is for the start of a sentence,
        // {query} for the middle.
        Text::ReplaceAll(text, "{Query}", UppercaseFirst(query));
        Text::ReplaceAll(text, "{query}", query);
        return text;
    }
    // Uses the corrected text, so filled titles and snippets do not show the misspelling.
    std::string Fill(const Json& text) const { return Fill(text.get<std::string>(), _search.text); }

    // One counter serves all kinds of cells, giving for example "t1", "i2", "t3". The number alone
    // already makes an id unique within the answer, and it depends on the order in which the cells
    // are built.
    std::string NextId(const char* kind) { return std::string(kind) + std::to_string(++_cells); }
    Json TextCell(const std::string& text) { return {{"@id", NextId("t")}, {"text", text}}; }
    // Expects milliseconds from WallClock; a real timestamp would show the time in UTC.
    Json DateCell(std::int64_t milliseconds) { return {{"@id", NextId("d")}, {"date", milliseconds}}; }
    /// A whole number (a count, a year) goes out as one, without a fraction.
    Json Quantity(const Json& value, const std::string& unit)
    {
        return {{"@id", NextId("q")}, {"unit", unit}, {"value", value}};
    }
    Json Point(double latitude, double longitude)
    {
        return {{"@id", NextId("g")}, {"latitude", latitude}, {"longitude", longitude}};
    }
    Json Phone(const std::string& phone) { return {{"@id", NextId("p")}, {"phone", phone}}; }
    /// Result pictures travel without a scheme, as the backend sends them.
    Json Picture(const std::string& kind, const std::string& name, int width, int height,
                 const std::string& type = "")
    {
        // The name is hashed into the path, so equal names lead to the same address and a caller
        // that wants different pictures must vary the name. The size travels in the query and does
        // not change the path.
        auto src = _address + "/pictures/" + kind + "/" + Text::HashName(name) +
                   ".png?w=" + std::to_string(width) + "&h=" + std::to_string(height);
        // Cutting the five characters of "http:" leaves an address that begins with "//". An
        // address with another scheme goes out whole.
        if (src.starts_with("http://"))
            src = src.substr(5);
        Json cell{{"@id", NextId("i")}, {"src", src}};
        if (!type.empty())
            cell["type"] = type;
        return cell;
    }
    static Json Action(const std::string& data, const char* intent = "view", const char* schema = nullptr)
    {
        Json action{{"data", data}, {"intent", intent}};
        // Without a schema the key is left out, not written as null.
        if (schema)
            action["schema"] = schema;
        return action;
    }
    std::string SitePage(const std::string& host, const std::string& title) const
    {
        // The path holds just a hash of the title, so the readable title and the query go along as
        // "t" and "q", both escaped because they may hold spaces or non-Latin letters.
        return _address + "/sites/" + host + "/" + Text::HashName(title) +
               "?t=" + Protocol::FormEscape(title) + "&q=" + Protocol::FormEscape(_search.text);
    }
    std::string FollowUp(const std::string& text, const std::string& type, const std::string& more) const
    {
        // The address begins with "text", not with "app_version", and that first key is how Handle
        // recognises the follow-up form. The type and the extra keys are appended as they are, so
        // a caller must pass them ready for a query, with the leading "&".
        return "/searchapi?text=" + Protocol::FormEscape(text) + "&type=" + type + more;
    }
    // The next page of a view asks for that view's own type: a news, image or video view that
    // comes with the web results pages on as its tab, not as the web results.
    Json Pager(int page, const std::string& type)
    {
        // Pages count from zero, so with three pages the page 2 is the last one and gets no
        // loader. The null result tells callers to leave "pager" out. The loader carries the
        // corrected text, because follow-ups are not corrected again.
        if (page + 1 >= SerpEndpoint::Pages)
            return nullptr;
        return {
            {"nextPageLoader",
             {{"actions", Json::array({Action(FollowUp(_search.text, type, "&p=" + std::to_string(page + 1)),
                                              "ajax")})}}}};
    }
    Json Links(const Json& titles, const std::string& host)
    {
        // These titles are used as written in the data, without filling in placeholders.
        Json links = Json::array();
        for (const auto& title : titles) {
            const auto text = title.get<std::string>();
            links.push_back(
                {{"actions", Json::array({Action(SitePage(host, text))})}, {"text", TextCell(text)}});
        }
        return links;
    }
    std::pair<double, double> Centre() const
    {
        // Follow-up requests carry no position into the search, so they fall back to the home
        // point of the sample data.
        if (_search.position)
            return {_search.position->latitude, _search.position->longitude};
        return {_data.at("home").at("lat").get<double>(), _data.at("home").at("lon").get<double>()};
    }

    Json Sites(int page);
    Json Document(int index);
    Json Organization(const Json& place, const std::string& name, const std::string& street, double latitude,
                      double longitude);
    Json EventBlock(const Json& event);
    Json Timetable(const Json& card);
    Json Weather();
    Json Translation();
    Json Converter();
    Json Maps();
    Json Images(int page);
    Json Video(int page);
    Json NewsArticles(int page);
    Json NewsRubric();
    Json NewsStory(const Json& story);
    Json Article(const std::string& title, int index);

    const Json& _data;
    const std::vector<ConverterGroup>& _converter;
    std::string _address;
    const Search& _search;
    // Members are initialised in the order of their declaration, and the hash is computed from the
    // folded text, so this one has to stay above the hash.
    std::string _folded;
    bool _russian;
    std::uint32_t _hash;
    // Incremented before use, so the first cell gets number 1. A second writer would start over
    // and repeat ids, which is why one answer is built by one writer.
    int _cells = 0;
};

// A type other than "sites" yields exactly one view. The web type may yield several, with the web
// results last.
Json Writer::Views()
{
    Json views = Json::array();
    const auto& type = _search.type;
    if (type != "sites") {
        // These two views are complete on one page, so a later page is refused instead of being
        // answered with the same content again.
        if (_search.page > 0 && (type == "maps" || type == "translation"))
            throw ProtocolError("query key 'p': the " + type + " view has no further pages");
        // The last two branches serve the news type: a story that fits the query replaces the
        // article list, but only on the first page, because a story has no pager and later pages
        // continue the list.
        if (type == "images")
            views.push_back(Images(_search.page));
        else if (type == "video")
            views.push_back(Video(_search.page));
        else if (type == "maps")
            views.push_back(Maps());
        else if (type == "translation")
            views.push_back(Translation());
        else if (_search.page == 0 && FirstMatching(_folded, _data.at("news").at("stories")))
            views.push_back(NewsStory(*FirstMatching(_folded, _data.at("news").at("stories"))));
        else
            views.push_back(NewsArticles(_search.page));
        return views;
    }
    // Extra views belong to the first page; later pages bring more web documents and nothing else.
    if (_search.page == 0) {
        if (MatchesAny(_folded, _data.at("weather").at("match")))
            views.push_back(Weather());
        if (MatchesAny(_folded, _data.at("translation").at("match")))
            views.push_back(Translation());
        // The converter decides for itself whether the query is a conversion and returns null if
        // not, so there is no phrase test here as for the other views.
        if (auto converter = Converter(); !converter.is_null())
            views.push_back(std::move(converter));
        if (MatchesAny(_folded, _data.at("maps").at("match")))
            views.push_back(Maps());
        // At most one news view is added. A story wins; a query that equals the first news phrase
        // exactly gets the rubric; a longer query with a news phrase gets the articles. If that
        // first phrase were "news", then "news" alone would give the rubric and "news vienna" the
        // articles. The phrase list must not be empty, as its first entry is read here.
        const auto& news = _data.at("news");
        if (const auto* story = FirstMatching(_folded, news.at("stories")))
            views.push_back(NewsStory(*story));
        else if (_folded == news.at("match").at(0).get<std::string>())
            views.push_back(NewsRubric());
        else if (MatchesAny(_folded, news.at("match")))
            views.push_back(NewsArticles(0));
        if (MatchesAny(_folded, _data.at("images").at("match")))
            views.push_back(Images(0));
        if (MatchesAny(_folded, _data.at("video").at("match")))
            views.push_back(Video(0));
    }
    views.push_back(Sites(_search.page));
    return views;
}

Json Writer::ExtraSnippet(int index)
{
    const auto& sites = _data.at("sites");
    // Documents are numbered through all pages, so the limit is pages times documents per page,
    // the same range that Document uses in its "snippet" links.
    if (index >= SerpEndpoint::Pages * SerpEndpoint::DocumentsPerPage)
        throw ProtocolError("query key 'snippet' = '" + std::to_string(index) +
                            "': there is no such document");
    (void)sites;
    // The text is the same for every valid index and varies with the query alone.
    return Json::array({{{"@type", "ExtraSnippetView"},
                         {"snippet", {{"snippet", {{"text", TextCell(Fill(_data.at("extraSnippet")))}}}}}}});
}

// The index runs on across pages, so the special cases below for 0, 1 and 2 add their extras once
// per query and not once per page.
Json Writer::Document(int index)
{
    const auto& sites = _data.at("sites");
    // The hash sets where in the site list a query starts, and the index moves on from there,
    // wrapping at the end: with a hash of 7 and five sites, document 0 takes site 2 and document 3
    // takes site 0. The list must not be empty, or the remainder has no value.
    const auto& site = sites.at((_hash + static_cast<std::uint32_t>(index)) % sites.size());
    const auto host = site.at("host").get<std::string>();
    const auto title = Fill(site.at("title"));
    Json actions = Json::array({Action(SitePage(host, title))});
    // Documents 0, 3, 6 and so on get a second action, which asks for the text that ExtraSnippet
    // writes.
    if (index % 3 == 0)
        actions.push_back(
            Action(FollowUp(_search.text, "sites", "&snippet=" + std::to_string(index)), "ajax"));
    Json body{{"actions", std::move(actions)}};
    // Documents 1, 5, 9 show a date, at 10:00 and index + 1 days ago: index 1 gives -1440 * 2 +
    // 600 = -2280 minutes, two days ago at 10:00. The next document in each group of four gets the
    // extended text instead, so none has both.
    if (index % 4 == 1)
        body["date"] = DateCell(WallClock(-1440LL * (index + 1) + 600));
    if (index % 4 == 2)
        body["extendedText"] = TextCell(_russian ? "Обновлено на этой неделе" : "Updated this week");
    body["text"] = TextCell(Fill(site.at("snippet")));
    body["title"] = TextCell(title);
    body["visibleUrl"] = TextCell(host + "/" + Text::HashName(title).substr(0, 4));
    Json card{{"body", std::move(body)}};
    if (index == 0) {
        if (const auto* fact = FirstMatching(_folded, _data.at("facts")))
            card["fact"] = {{"property", TextCell(fact->at("property"))},
                            {"value", TextCell(fact->at("value"))}};
    }
    // Uses the same phrases as the map view and the map card, so the three appear together on a
    // first page of web results.
    if (index == 1 && MatchesAny(_folded, _data.at("maps").at("match"))) {
        const auto [latitude, longitude] = Centre();
        const auto& maps = _data.at("maps");
        const auto* kind = FirstMatching(_folded, maps.at("kinds"));
        // Both branches are references into the sample data, so nothing is copied and the place
        // stays valid while the card is built.
        const auto& place = kind ? *kind : maps.at("generic");
        const auto name = Fill(place.at("names").at(0));
        // The offsets put the place slightly north and west of the centre, so that its pin does
        // not cover the searched position.
        card["organization"] =
            Organization(place, name, maps.at("streets").at(0), latitude + 0.002, longitude - 0.003);
        card["phone"] = {{"actions", Json::array({Action("+43 1 555 0140", "view", "tel")})},
                         {"phone", Phone("+43 1 555 0140")}};
        card["mapLoader"] = {{"actions", Json::array({Action(SitePage("maps.tovrin.example", name))})}};
    }
    // Takes the first title of the video data, the one the video view also begins with. The
    // thumbnail differs from that view's, which adds the index to the picture name.
    if (index == 2 && MatchesAny(_folded, _data.at("video").at("match"))) {
        const auto videoTitle = Fill(_data.at("video").at("titles").at(0));
        card["video"] = {{"actions", Json::array({Action(SitePage("clipway.example", videoTitle))})},
                         {"creationTime", DateCell(WallClock(std::int64_t{-2} * 1440))},
                         {"duration", {{"@id", NextId("u")}, {"unit", "SECONDS"}, {"value", 134}}},
                         {"thumb", Picture("photo", videoTitle, 320, 180)},
                         {"title", TextCell(videoTitle)},
                         {"visibleUrl", TextCell("clipway.example")}};
    }
    if (index == 0)
        card["links"] = Links(_data.at("links"), host);
    return card;
}

Json Writer::Organization(const Json& place, const std::string& name, const std::string& street,
                          double latitude, double longitude)
{
    // Russian addresses name the city before the street, the others the street before the city. Of
    // the place just "category" and "hours" are read, so a caller may pass a small object made on
    // the spot. The object id is derived from the name, so the same organization keeps its id in
    // different cards.
    const auto city = _data.at("maps").at("city").get<std::string>();
    return {{"actions", Json::array({Action(SitePage("maps.tovrin.example", name))})},
            {"address", TextCell(_russian ? city + ", " + street : street + ", " + city)},
            {"categories", Json::array({TextCell(place.at("category"))})},
            {"location", Point(latitude, longitude)},
            {"name", TextCell(name)},
            {"objectId", TextCell("org-" + Text::HashName(name))},
            {"shortAddress", TextCell(street)},
            {"workingHours", TextCell(place.at("hours"))}};
}

Json Writer::EventBlock(const Json& event)
{
    // Title, times, description and genre are required and throw when the data lacks them. The
    // fields tested with contains are left out of the block when absent.
    const auto title = event.at("title").get<std::string>();
    Json times = Json::array();
    for (const auto& time : event.at("times"))
        times.push_back(TextCell(time));
    Json block{{"actions", Json::array({Action(SitePage("ovalta.tovrin.example", title))})}};
    if (event.contains("country"))
        block["country"] = TextCell(event.at("country"));
    block["description"] = TextCell(event.at("description"));
    if (event.contains("directors"))
        block["directors"] = TextCell(event.at("directors"));
    block["genre"] = TextCell(event.at("genre"));
    // The title names the picture, so an event shows the same poster in whichever card it appears.
    block["image"] = Picture("poster", title, 200, 300);
    block["nearestTimes"] = std::move(times);
    if (event.contains("originalTitle"))
        block["originalTitle"] = TextCell(event.at("originalTitle"));
    if (event.contains("starring"))
        block["starring"] = TextCell(event.at("starring"));
    block["title"] = TextCell(title);
    if (event.contains("year"))
        block["year"] = Quantity(event.at("year"), "year");
    return block;
}

Json Writer::Timetable(const Json& card)
{
    const auto& groups = card.at("groups");
    Json routeGroups = Json::array();
    Json routes = Json::array();
    const auto now = MinutesSinceMidnight();
    // The next multiple of five minutes strictly after now, so no departure is already gone: 847
    // (14:07) gives 850, and 850 gives 855. Shortly before midnight it may reach 1440, which the
    // later steps treat as the next day.
    const auto first = (now / 5 + 1) * 5;
    std::size_t groupIndex = 0;
    for (const auto& group : groups) {
        // Counts the rows of this group over all its routes. It sets the shift of every second
        // departure and later goes out as the group's total.
        int count = 0;
        // A group of days (today, tomorrow) holds every route; a group of transports its own.
        for (const auto& route : card.at("routes")) {
            // A route that names a group is listed under that group alone and always leaves today.
            // A route without one is repeated in each group, a day later each time, so the first
            // group stands for today.
            const bool byTransport = route.contains("group");
            if (byTransport && route.at("group") != group)
                continue;
            const auto dayOffset = byTransport ? 0 : std::int64_t(groupIndex) * 1440;
            const auto every = route.at("every").get<int>();
            const auto minutes = route.at("minutes").get<int>();
            for (int k = 0; k < route.at("count").get<int>(); ++k) {
                // Every second row leaves seven minutes later, so that the times do not look like
                // a plain grid. With now at 847 and a route every 30 minutes, the first three
                // departures are 850, 887 and 910.
                const auto departure =
                    first + dayOffset + std::int64_t(k) * every + std::int64_t(count % 2) * 7;
                // Under an hour the row counts down, from then on it shows the clock: 887 is 40
                // minutes away, while 910 is 63 away and reads "at 15:10". Hhmm drops the day, so
                // 2290 in tomorrow's group reads 14:10.
                const auto left = departure - now;
                std::string leftText;
                if (left < 60)
                    leftText =
                        (_russian ? "через " : "in ") + std::to_string(left) + (_russian ? " мин" : " min");
                else
                    leftText = (_russian ? "в " : "at ") + Hhmm(departure);
                // Times beyond 1440 need no special care here, since WallClock turns them into the
                // following date. The duration goes out in seconds, though the data holds minutes.
                routes.push_back(
                    {{"actions", Json::array({Action(SitePage("rails.tovrin.example",
                                                              route.at("title").get<std::string>()))})},
                     {"arrivalTime", DateCell(WallClock(departure + minutes))},
                     {"departureTime", DateCell(WallClock(departure))},
                     {"duration", {{"@id", NextId("u")}, {"unit", "SECONDS"}, {"value", minutes * 60}}},
                     {"group", TextCell(group)},
                     {"number", TextCell(route.at("number"))},
                     {"price", TextCell(route.at("price"))},
                     {"stops", TextCell(route.at("stops"))},
                     {"timeLeft", TextCell(leftText)},
                     {"title", TextCell(route.at("title"))}});
                ++count;
            }
        }
        // A group's link opens the whole timetable of that group.
        routeGroups.push_back(
            {{"actions",
              Json::array({Action(SitePage("rails.tovrin.example", card.at("title").get<std::string>() +
                                                                       " — " + group.get<std::string>()))})},
             {"title", TextCell(group)},
             {"totalCount", Quantity(count, "")}});
        // Moves on for each group, also for one without routes, because the day offset depends on
        // the group's position. Such a group is still listed, with a total of 0.
        ++groupIndex;
    }
    // The first group is the one opened by default, so a timetable needs at least one group.
    return {{"header",
             {{"actions", Json::array({Action(SitePage("rails.tovrin.example", card.at("title")))})},
              {"defaultRouteGroup", TextCell(groups.at(0))},
              {"title", TextCell(card.at("title"))},
              {"type", TextCell(card.at("type"))}}},
            {"routeGroups", std::move(routeGroups)},
            {"routes", std::move(routes)}};
}

Json Writer::Sites(int page)
{
    Json view{{"@type", "SitesView"}};
    // The layout names the cards in the order they are shown. Names gathered in the second list
    // are held back and go in after the first web document, so the order of the blocks below is
    // the order on the page. A corrected query about an event starts with
    // "MisspellCard.WebDocumentCard.OvaltaEventCard.WebDocumentCard".
    std::vector<std::string> layout;
    std::vector<std::string> cards;
    if (page == 0) {
        // The link repeats the query as typed with "noreask=1" and leads back to the uncorrected
        // results.
        if (_search.typed != _search.text) {
            view["misspell"] = {
                {"misspell",
                 {{"actions", Json::array({Action(FollowUp(_search.typed, "sites", "&noreask=1"), "ajax")})},
                  {"text", TextCell(_search.typed)}}}};
            layout.push_back("MisspellCard");
        }
        if (const auto* banner = FirstMatching(_folded, _data.at("banner"))) {
            const auto host = banner->at("host").get<std::string>();
            const auto title = Fill(banner->at("title"));
            const auto phone = banner->at("phone").get<std::string>();
            // The JSON library reads a brace list of string-and-value pairs as an object. The
            // explicit array call around it keeps this a list with one object, and a level of
            // braces less would change the structure without a compile error.
            view["banners"] = Json::array(
                {{{"banner",
                   {{"actions", Json::array({Action(SitePage(host, title)), Action(phone, "call", "tel")})},
                    {"phone", Phone(phone)},
                    {"text", TextCell(banner->at("text"))},
                    {"title", TextCell(title)},
                    {"visibleUrl", TextCell(host)},
                    {"warning", TextCell(banner->at("warning"))}}}}});
            // Goes straight into the layout, not into the held-back list, because the banner
            // stands above the first web document.
            layout.push_back("BannerCard");
        }
        if (const auto* event = FirstMatching(_folded, _data.at("event"))) {
            view["ovaltaEvent"] = {{"event", EventBlock(*event)},
                                   {"header", {{"title", TextCell(event->at("title"))}}}};
            cards.push_back("OvaltaEventCard");
        }
        if (const auto* events = FirstMatching(_folded, _data.at("events"))) {
            Json items = Json::array();
            for (const auto& item : events->at("items"))
                items.push_back(EventBlock(item));
            view["ovaltaEvents"] = {
                {"events", std::move(items)},
                {"header",
                 {{"actions", Json::array({Action(SitePage("ovalta.tovrin.example", events->at("title")))})},
                  {"title", TextCell(events->at("title"))}}}};
            cards.push_back("OvaltaEventsCard");
        }
        if (const auto* place = FirstMatching(_folded, _data.at("place"))) {
            Json items = Json::array();
            for (const auto& item : place->at("items"))
                items.push_back(EventBlock(item));
            const auto title = place->at("title").get<std::string>();
            // The place entry has hours but no category, so a small object with both is put
            // together for Organization.
            auto organization =
                Organization({{"category", _russian ? "Кинотеатр" : "Cinema"}, {"hours", place->at("hours")}},
                             title, place->at("shortAddress"), place->at("lat"), place->at("lon"));
            // Replaces the address that Organization made from the city of the maps data, as the
            // place brings a full address of its own.
            organization["address"] = TextCell(place->at("address"));
            view["ovaltaPlace"] = {
                {"events", std::move(items)},
                {"header",
                 {{"actions", Json::array({Action(SitePage("ovalta.tovrin.example", title))})},
                  {"title", TextCell(title)}}},
                {"organization", std::move(organization)},
                {"phone",
                 {{"actions", Json::array({Action(place->at("phone"), "view", "tel")})},
                  {"phone", Phone(place->at("phone"))}}}};
            cards.push_back("OvaltaPlaceCard");
        }
        // Builds the cards that share one shape. The member name serves as the key in the sample
        // data and in the view, the block name as the key of the content inside it. A price takes
        // the place of the text, so an entry needs one or the other. Without a fitting entry
        // neither the view nor the layout changes.
        const auto plainCard = [&](const char* member, const char* block, const char* name, bool withImage,
                                   bool withPrice) {
            const auto* entry = FirstMatching(_folded, _data.at(member));
            if (!entry)
                return;
            const auto host = entry->at("host").get<std::string>();
            const auto title = Fill(entry->at("title"));
            Json content{{"actions", Json::array({Action(SitePage(host, title))})}};
            if (withImage)
                content["image"] = Picture("photo", title, 320, 240);
            if (withPrice)
                content["priceText"] = TextCell(entry->at("price"));
            else
                content["text"] = TextCell(entry->at("text"));
            content["title"] = TextCell(title);
            content["visibleUrl"] = TextCell(host);
            view[member] = {{block, std::move(content)}, {"links", Links(entry->at("links"), host)}};
            cards.push_back(name);
        };
        plainCard("auto", "auto", "AutoCard", true, false);
        plainCard("marketCategory", "category", "MarketCategoryCard", false, false);
        plainCard("marketProduct", "product", "MarketProductCard", true, true);
        plainCard("laboro", "laboro", "LaboroCard", false, false);
        if (const auto* timetable = FirstMatching(_folded, _data.at("timetable"))) {
            view["timetable"] = Timetable(*timetable);
            cards.push_back("TimetableCard");
        }
    }
    // Built in index order, with the numbering continued from page to page, so page 1 begins where
    // page 0 ended.
    Json documents = Json::array();
    for (int i = 0; i < SerpEndpoint::DocumentsPerPage; ++i)
        documents.push_back(Document(page * SerpEndpoint::DocumentsPerPage + i));
    for (int i = 0; i < SerpEndpoint::DocumentsPerPage; ++i) {
        layout.push_back("WebDocumentCard");
        // On later pages the held-back list is empty and the insertion does nothing.
        if (i == 0)
            layout.insert(layout.end(), cards.begin(), cards.end());
        if (i == 1 && page == 0 && MatchesAny(_folded, _data.at("maps").at("match"))) {
            const auto title = Fill(_data.at("maps").at("title"));
            // Uses the same picture kind, name and size as the header of the map view, so both
            // show the same picture.
            view["map"] = {{"header",
                            {{"actions", Json::array({Action(SitePage("maps.tovrin.example", title))})},
                             {"image", Picture("map", _search.text, 600, 300)},
                             {"title", TextCell(title)}}}};
            layout.push_back("MapCard");
        }
    }
    std::string joined;
    for (const auto& name : layout)
        joined += (joined.empty() ? "" : ".") + name;
    // The layout must name the cards that the view holds, so a new card needs both its member and
    // its name.
    view["@layout"] = joined;
    view["webDocuments"] = std::move(documents);
    // On the last page the key is left out altogether.
    if (auto pager = Pager(page, "sites"); !pager.is_null())
        view["pager"] = std::move(pager);
    return view;
}

Json Writer::Weather()
{
    const auto& weather = _data.at("weather");
    const auto* city = FirstMatching(_folded, weather.at("cities"));
    // A query without a known city gets the first one in the list, so the list must not be empty.
    const auto& chosen = city ? *city : weather.at("cities").at(0);
    const auto name = chosen.at("name").get<std::string>();
    auto title = weather.at("title").get<std::string>();
    Text::ReplaceAll(title, "{city}", name);
    const auto base = chosen.at("temperature").get<double>();
    const auto& pattern = weather.at("pattern");
    const auto icon = [&](const std::string& iconName) {
        Json cell{{"@id", NextId("i")},
                  {"src", _address + "/weather/i/icons/110x110/black/" + iconName + ".png"},
                  {"type", iconName}};
        return cell;
    };
    // One entry of the forecast. At night the description and the icon come from the shared night
    // look, but the temperature change still comes from the day's pattern. With a base of 20, a
    // delta of 1 and an offset of -4 the night shows 17. The parts of one day share its midnight
    // as date and are told apart by the day part.
    const auto part = [&](int day, const char* dayPart, double offset, bool night) {
        const auto& look = night ? weather.at("night") : pattern.at(std::size_t(day) % pattern.size());
        return Json{
            {"date", DateCell(WallClock(std::int64_t(day) * 1440))},
            {"dayPart", TextCell(dayPart)},
            {"description", TextCell(look.at("description"))},
            {"image", icon(look.at("icon"))},
            {"temperature",
             Quantity(std::round(base +
                                 pattern.at(std::size_t(day) % pattern.size()).at("delta").get<double>() +
                                 offset),
                      "°C")}};
    };
    Json forecast = Json::array();
    // Three days in four parts and four days in two make 20 entries. The pattern repeats when it
    // has fewer than seven days.
    for (int day = 0; day < 7; ++day) {
        if (day < 3) {
            forecast.push_back(part(day, "morning", -2, false));
            forecast.push_back(part(day, "day", 0, false));
            forecast.push_back(part(day, "evening", -1, false));
            forecast.push_back(part(day, "night", -4, true));
        } else {
            forecast.push_back(part(day, "day_short", 0, false));
            forecast.push_back(part(day, "night_short", -4, true));
        }
    }
    // The current weather is today's daytime entry, whatever the hour is.
    return {{"@type", "WeatherView"},
            {"weather",
             {{"header", {{"city", TextCell(name)}, {"title", TextCell(title)}}},
              {"currentWeather", part(0, "day", 0, false)},
              {"forecast", std::move(forecast)}}}};
}

Json Writer::Translation()
{
    const auto& translation = _data.at("translation");
    // Languages named in the request win over the defaults of the sample data; follow-ups bring
    // none, so they get the defaults.
    const auto from = _search.from.value_or(translation.at("from").get<std::string>());
    const auto to = _search.to.value_or(translation.at("to").get<std::string>());
    // The word is what is left of the query without the words that asked for a translation.
    std::string word = _folded;
    // One occurrence of each phrase is cut out, in list order. A short phrase listed before a
    // longer one that contains it would break the longer one up, which then is no longer found.
    // From "translate apple" the phrase "translate" leaves " apple", and trimming gives the word.
    for (const auto& phrase : translation.at("match")) {
        const auto text = phrase.get<std::string>();
        if (const auto at = word.find(text); at != std::string::npos)
            word.erase(at, text.size());
    }
    word = std::string(Text::Trim(word));
    // A query made of nothing but asking words would leave an empty cell, so the whole query is
    // taken as the word.
    if (word.empty())
        word = _folded;
    Json languages = Json::array();
    for (const auto& language : translation.at("languages")) {
        languages.push_back({{"code", TextCell(language.at("code"))},
                             {"nameFrom", TextCell(language.at("nameFrom"))},
                             {"nameTo", TextCell(language.at("nameTo"))}});
    }
    const auto texts = [&](const Json& list) {
        Json cells = Json::array();
        for (const auto& item : list)
            cells.push_back(TextCell(item));
        return cells;
    };
    Json translations = Json::array();
    const auto& dictionary = translation.at("dictionary");
    // The word comes from folded text, so dictionary keys must be folded as well.
    if (dictionary.contains(word)) {
        for (const auto& meaning : dictionary.at(word)) {
            translations.push_back({{"partOfSpeech", TextCell(meaning.at("partOfSpeech"))},
                                    {"text", TextCell(word)},
                                    {"transcription", TextCell(meaning.at("transcription"))},
                                    {"examples", texts(meaning.at("examples"))},
                                    {"synonyms", texts(meaning.at("synonyms"))},
                                    {"translations", texts(meaning.at("translations"))}});
        }
    } else {
        // An unknown word is given back as it is, the way a dictionary shows a name.
        translations.push_back({{"text", TextCell(word)}, {"translations", texts(Json::array({word}))}});
    }
    return {{"@type", "TranslationView"},
            {"translation",
             {{"header", {{"fromLanguageCode", TextCell(from)}, {"toLanguageCode", TextCell(to)}}},
              {"languages", std::move(languages)},
              {"translations", std::move(translations)}}}};
}

// Understands two forms: an amount with two units, such as "100 usd to eur", and a phrase that
// asks for currency rates. Anything else gives null, and Views then adds no converter.
Json Writer::Converter()
{
    const auto& converter = _data.at("converter");
    const auto findUnit =
        [&](const std::string& name) -> std::pair<const ConverterGroup*, const ConverterUnit*> {
        // The first group that knows the name wins, so a name shared by two groups is found in the
        // earlier one. The pointers lead into the endpoint's groups, which do not change while the
        // answer is built.
        for (const auto& group : _converter) {
            for (const auto& unit : group.units) {
                if (std::find(unit.names.begin(), unit.names.end(), name) != unit.names.end())
                    return {&group, &unit};
            }
        }
        return {nullptr, nullptr};
    };
    double amount = 1;
    std::pair<const ConverterGroup*, const ConverterUnit*> from{nullptr, nullptr};
    std::pair<const ConverterGroup*, const ConverterUnit*> to{nullptr, nullptr};
    std::string separators;
    // The separators become alternatives of a regular expression without escaping, so special
    // characters in the data act as pattern syntax.
    for (const auto& separator : converter.at("separators"))
        separators += (separators.empty() ? "" : "|") + separator.get<std::string>();
    // The space after the number is optional, so "5km in miles" works like "5 km in miles". The
    // first unit is matched lazily and ends at the first separator with spaces around it; the rest
    // is the second unit, which may have several words.
    const std::regex pattern("^([0-9]+(?:[.,][0-9]+)?) ?(.+?) (?:" + separators + ") (.+)$");
    std::smatch match;
    if (std::regex_match(_folded, match, pattern)) {
        auto number = match[1].str();
        // The pattern admits a decimal comma, while strtod in the default locale expects a point:
        // "2,5" becomes 2.5.
        std::replace(number.begin(), number.end(), ',', '.');
        amount = std::strtod(number.c_str(), nullptr);
        from = findUnit(match[2].str());
        to = findUnit(match[3].str());
        // Refuses an unknown unit, units of different groups such as a currency and a length, and
        // a unit converted to itself. An unknown second unit has a null group and so differs from
        // the first. There is no fallback to the phrase form from here.
        if (!from.first || from.first != to.first || from.second == to.second)
            return nullptr;
    } else {
        if (!MatchesAny(_folded, converter.at("match")))
            return nullptr;
        // The first word that names a currency becomes the source; units of other groups are
        // passed over.
        for (const auto& word : Text::Words(_folded)) {
            if (auto found = findUnit(word); found.first && found.first->name == "currency") {
                from = found;
                break;
            }
        }
        const auto fromCode = converter.at("fromCurrency").get<std::string>();
        const auto toCode = converter.at("toCurrency").get<std::string>();
        // Without a currency in the query the default pair is used. Both default codes must be
        // listed in folded form among the unit names, because the pointers found here are used
        // directly.
        if (!from.first)
            from = findUnit(Text::FoldCase(fromCode));
        // A query that names the default target turns the pair round, which avoids converting a
        // currency to itself.
        to = findUnit(Text::FoldCase(from.second->code == toCode ? fromCode : toCode));
    }
    // Rounded to four decimals, so 0.92345678 goes out as 0.9235.
    const auto result = std::round(amount * RateOf(*from.second, *to.second) * 1e4) / 1e4;
    // The rates address names the group of the two units, so the client can convert between other
    // units of that group without a new search.
    return {{"@type", "ConverterView"},
            {"converter",
             {{"converter",
               {{"dataUrl", TextCell(_address + "/converter/rates?group=" + from.first->name)},
                {"fromValue", Quantity(amount, from.second->code)},
                {"source", TextCell(_russian ? from.first->sourceRussian : from.first->sourceEnglish)},
                {"toValue", Quantity(result, to.second->code)}}}}}};
}

Json Writer::Maps()
{
    const auto& maps = _data.at("maps");
    const auto* kind = FirstMatching(_folded, maps.at("kinds"));
    const auto& place = kind ? *kind : maps.at("generic");
    const auto [latitude, longitude] = Centre();
    const auto title = Fill(maps.at("title"));
    Json organizations = Json::array();
    std::size_t index = 0;
    for (const auto& nameTemplate : place.at("names")) {
        const auto name = Fill(nameTemplate);
        // The name's hash spreads the places around the centre, up to 0.009 degrees in latitude
        // and 0.013 in longitude, and a place keeps its offset from one answer to the next. The
        // two remainders use different parts of the hash: 12345 gives 145 and 61, so 0.00405 north
        // and 0.00507 west.
        const auto spread = Text::StableHash(name);
        const double dLat = (double(spread % 200) - 100) * 0.00009;
        const double dLon = (double(spread / 200 % 200) - 100) * 0.00013;
        // Streets are dealt out in turn and start again when there are more names than streets.
        const auto street = maps.at("streets").at(index % maps.at("streets").size()).get<std::string>();
        char phone[32];
        // The numbers end in 10, 11 and so on, which keeps them two digits wide from the first
        // place on.
        std::snprintf(phone, sizeof phone, _russian ? "+7 495 555-02-%02zu" : "+43 1 555 02%02zu",
                      index + 10);
        const auto host = "place-" + Text::HashName(name).substr(0, 6) + ".example";
        organizations.push_back(
            {{"organization", Organization(place, name, street, latitude + dLat, longitude + dLon)},
             {"phones", Json::array({{{"actions", Json::array({Action(phone, "view", "tel")})},
                                      {"phone", Phone(phone)}}})},
             {"webSite",
              {{"actions", Json::array({Action(SitePage(host, name))})}, {"visibleUrl", TextCell(host)}}}});
        ++index;
    }
    return {{"@type", "MapView"},
            {"addresses",
             Json::array({{{"address",
                            {{"actions", Json::array({Action(SitePage("maps.tovrin.example", title))})},
                             {"coordinate", Point(latitude, longitude)},
                             {"title", TextCell(UppercaseFirst(_search.text))},
                             {"zoom", Quantity(15, "")}}}}})},
            {"header",
             {{"header",
               {{"actions", Json::array({Action(SitePage("maps.tovrin.example", title))})},
                {"image", Picture("map", _search.text, 600, 300)},
                {"title", TextCell(title)}}}}},
            {"organizations", std::move(organizations)}};
}

Json Writer::Images(int page)
{
    const auto& captions = _data.at("images").at("captions");
    const auto& sites = _data.at("sites");
    Json items = Json::array();
    for (int i = 0; i < 20; ++i) {
        // Twenty pictures per page, numbered on across pages, so page 1 starts at 20.
        const int index = page * 20 + i;
        const auto caption = Fill(captions.at(std::size_t(index) % captions.size()));
        // Captions repeat once the list is used up; the index in the name gives the repeated ones
        // a different picture address.
        const auto name = caption + "#" + std::to_string(index);
        // The full picture and the thumbnail share one name and differ in size. The offset changes
        // the site but not the picture, which is what makes a second block a duplicate of the
        // first.
        const auto block = [&](int siteOffset) {
            const auto host = sites.at((_hash + std::uint32_t(index + siteOffset)) % sites.size())
                                  .at("host")
                                  .get<std::string>();
            return Json{{"actions", Json::array({Action(SitePage(host, caption))})},
                        {"image", Picture("photo", name, 960, 640)},
                        {"thumb", Picture("photo", name, 240, 160)},
                        {"text", TextCell(caption)},
                        {"visibleUrl", TextCell(host)}};
        };
        Json card = Json::object();
        // Pictures 0, 4, 8 and so on also get a copy on the site five places further in the list.
        if (index % 4 == 0)
            card["duplicates"] = Json::array({block(5)});
        card["image"] = block(0);
        items.push_back(std::move(card));
    }
    Json view{{"@type", "ImagesView"}, {"items", std::move(items)}};
    if (auto pager = Pager(page, "images"); !pager.is_null())
        view["pager"] = std::move(pager);
    return view;
}

Json Writer::Video(int page)
{
    const auto& titles = _data.at("video").at("titles");
    const std::vector<std::string> hosts{"clipway.example", "streamfold.example", "reelbox.example"};
    Json items = Json::array();
    for (int i = 0; i < 10; ++i) {
        const int index = page * 10 + i;
        const auto title = Fill(titles.at(std::size_t(index) % titles.size()));
        const auto& host = hosts[std::size_t(index) % hosts.size()];
        // The age grows by 1900 minutes per video, which is no whole number of days, so the times
        // of day vary: index 0 is yesterday at 19:00, index 1 two days ago at 11:20. The duration
        // depends on title and index and lies between 45 and 1544 seconds.
        items.push_back({{"video",
                          {{"actions", Json::array({Action(SitePage(host, title))})},
                           {"creationTime", DateCell(WallClock(-std::int64_t(index) * 1900 - 300))},
                           {"duration",
                            {{"@id", NextId("u")},
                             {"unit", "SECONDS"},
                             {"value", 45 + (Text::StableHash(title) + index) % 1500}}},
                           {"thumb", Picture("photo", title + std::to_string(index), 320, 180)},
                           {"title", TextCell(title)},
                           {"visibleUrl", TextCell(host)}}}});
    }
    Json view{{"@type", "VideoView"}, {"items", std::move(items)}};
    if (auto pager = Pager(page, "video"); !pager.is_null())
        view["pager"] = std::move(pager);
    return view;
}

// Takes a finished title; callers whose titles have placeholders must fill them in first, as
// NewsArticles does.
Json Writer::Article(const std::string& title, int index)
{
    const auto& news = _data.at("news");
    const auto& sources = news.at("sources");
    const auto source = sources.at(std::size_t(index) % sources.size()).get<std::string>();
    // The first article is 35 minutes old and each further one 47 minutes older. The result may be
    // negative: at 00:10 the first gives -25, which WallClock shows as 23:35 yesterday.
    return {{"actions", Json::array({Action(SitePage("news.tovrin.example", title))})},
            {"date", DateCell(WallClock(MinutesSinceMidnight() - 35 - std::int64_t(index) * 47))},
            {"image", Picture("photo", title, 320, 200)},
            {"source", TextCell(source)},
            {"text", TextCell(Fill(news.at("text")))},
            {"title", TextCell(title)}};
}

Json Writer::NewsArticles(int page)
{
    const auto& titles = _data.at("news").at("titles");
    Json items = Json::array();
    for (int i = 0; i < 10; ++i) {
        // The running index makes articles on later pages older than those before them and keeps
        // the sources rotating.
        const int index = page * 10 + i;
        items.push_back({{"article", Article(Fill(titles.at(std::size_t(index) % titles.size())), index)}});
    }
    Json view{{"@type", "NewsArticlesView"}, {"items", std::move(items)}};
    if (auto pager = Pager(page, "news"); !pager.is_null())
        view["pager"] = std::move(pager);
    return view;
}

Json Writer::NewsRubric()
{
    Json items = Json::array();
    int index = 0;
    // The titles are a fixed list, so the rubric has no pager, and the index serves the dates and
    // sources alone.
    for (const auto& title : _data.at("news").at("rubric"))
        items.push_back({{"article", Article(title, index++)}});
    return {{"@type", "NewsRubricView"}, {"items", std::move(items)}};
}

Json Writer::NewsStory(const Json& story)
{
    Json top = Json::array();
    Json articles = Json::array();
    Json images = Json::array();
    int index = 0;
    // The first two articles become the top ones and the rest follow in the plain list. The index
    // runs on through both, so the dates keep falling.
    for (const auto& title : story.at("articles")) {
        (index < 2 ? top : articles).push_back(Article(title, index));
        // The first three articles also give a picture, so the third stands in the plain list and
        // among the images. The suffix makes the address differ from that of the article's own
        // picture. The source list needs an entry for each picture, as it does not wrap here.
        if (index < 3) {
            images.push_back({{"actions", Json::array({Action(SitePage("news.tovrin.example", title))})},
                              {"image", Picture("photo", title.get<std::string>() + "#story", 480, 320)},
                              {"source", TextCell(_data.at("news").at("sources").at(std::size_t(index)))}});
        }
        ++index;
    }
    return {{"@type", "NewsStoryView"},
            {"story",
             {{"story", {{"title", TextCell(story.at("title"))}}},
              {"articles", std::move(articles)},
              {"images", std::move(images)},
              {"topArticles", std::move(top)}}}};
}

// The time alone could repeat within a millisecond, so a counter shared by all requests follows
// it. Being atomic, it gives different numbers to requests handled at the same time.
std::string NewRequestId()
{
    static std::atomic<unsigned> answers{0};
    char id[48];
    std::snprintf(id, sizeof id, "%llx-s%u", static_cast<unsigned long long>(NowMilliseconds()), ++answers);
    return id;
}

} // namespace

// All sample data is read here, so a file that is missing or broken shows at construction and not
// at the first search.
SerpEndpoint::SerpEndpoint(const std::filesystem::path& dataDirectory)
    : _english(SampleData::ReadJson(dataDirectory / "serp" / "answers.en.json"))
    , _russian(SampleData::ReadJson(dataDirectory / "serp" / "answers.ru.json"))
    , _converter(LoadConverterGroups(dataDirectory / "converter"))
{}

Answer SerpEndpoint::Handle(const RecordedRequest& request, const ServerFacts& facts)
{
    const auto pairs = Protocol::ParseFormQuery(request.Query());
    // The first key decides the form, so the order of the keys matters. An empty query counts as a
    // follow-up and is held against those rules.
    const bool firstPage = !pairs.empty() && pairs.front().key == "app_version";
    const auto values = Protocol::CheckKeys(pairs, firstPage ? FirstPageKeys() : FollowUpKeys());
    Protocol::CheckCommonRelations(values);

    Search search;
    search.typed = values.At("text");
    search.type = values.At("type");
    search.noReask = values.Has("noreask");
    std::optional<std::string> appRequestId;
    if (firstPage) {
        // This rule ties two keys together, which the list of single keys cannot express.
        if ((values.Has("from") || values.Has("to")) && search.type != "translation")
            throw ProtocolError("query keys 'from' and 'to' belong to a translation request, not to type '" +
                                search.type + "'");
        search.from = values.Get("from");
        search.to = values.Get("to");
        search.position = Protocol::PositionOf(values);
        appRequestId = values.Get("app_req_id");
    } else {
        if (const auto page = values.Get("p"))
            search.page = std::stoi(*page);
        // The index counts documents over all pages, so a page number beside it would have no
        // meaning and is refused.
        if (const auto snippet = values.Get("snippet")) {
            if (search.type != "sites" || values.Has("p"))
                throw ProtocolError(
                    "query key 'snippet' asks for a web document's text: type 'sites', no 'p'");
            search.snippet = std::stoi(*snippet);
        }
        // Pages count from zero, so the highest one accepted is the number of pages less one,
        // which matches the last loader that Pager writes.
        if (search.page >= Pages)
            throw ProtocolError("query key 'p' = '" + std::to_string(search.page) + "': there are " +
                                std::to_string(Pages) + " pages");
    }

    // The script of the query chooses the sample data, not a language key: one Cyrillic letter is
    // enough for the Russian set.
    const auto& data = Text::HasCyrillic(search.typed) ? _russian : _english;
    const auto typedFolded = Text::FoldCase(search.typed);
    // Certain phrases let a client's handling of a failed search be tried out. The test comes
    // after the key checks, so a malformed request is still reported as such.
    if (MatchesAny(typedFolded, data.at("serverError")))
        return Answer::Text(500, "the search backend failed to answer");

    // A misspelled word is corrected, unless the client asks for the query as typed.
    search.text = search.typed;
    // Follow-ups carry text that an answer gave out, and correcting it again would undo the "as
    // typed" link.
    if (firstPage && search.type == "sites" && !search.noReask) {
        std::string corrected;
        bool changed = false;
        // The query is corrected word by word from its folded form, so the keys of the
        // misspellings must be folded. If "wether" is listed as "weather", then "Wether Vienna"
        // becomes "weather vienna".
        for (const auto& word : Text::Words(typedFolded)) {
            const auto& misspellings = data.at("misspellings");
            const auto fixed = misspellings.contains(word) ? misspellings.at(word).get<std::string>() : word;
            changed = changed || fixed != word;
            corrected += (corrected.empty() ? "" : " ") + fixed;
        }
        // The rebuilt text has lost its capitals and punctuation, so it replaces the query only if
        // a word really changed.
        if (changed)
            search.text = corrected;
    }

    Writer writer(data, _converter, facts.address, search);
    Json answer;
    // The fallback identifier is made even when the app sent its own, since the argument of
    // value_or is evaluated first. The counter in the identifiers therefore moves by two per
    // answer.
    answer["info"] = {{"timestamp", NowMilliseconds()},
                      {"requestId", NewRequestId()},
                      // A search that came without the app's identifier gets one of ours, which the
                      // app sends back with the tabs it asks for later.
                      {"appRequestId", appRequestId.value_or("a" + NewRequestId())},
                      {"requestText", search.text},
                      {"originalRequestText", search.typed},
                      {"isPorno", MatchesAny(typedFolded, data.at("adult"))}};
    // Tested on the query as typed, before any correction. An empty list of views is a regular
    // answer that means nothing was found, unlike the error text above.
    if (MatchesAny(typedFolded, data.at("noResults")))
        answer["viewports"] = Json::array();
    else
        answer["viewports"] = search.snippet ? writer.ExtraSnippet(*search.snippet) : writer.Views();
    return Answer::Json(answer.dump());
}

} // namespace Tovrin::Standin
