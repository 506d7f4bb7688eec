/*
 * Answers region searches from a list that the constructor loads once and that stays unchanged
 * afterwards. Handle checks the query keys, folds the asked text and walks the list in file order,
 * so the order of the file is the ranking of the results.
 */
#include "standin/endpoints/RegionEndpoint.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "standin/endpoints/SampleData.h"
#include "standin/protocol/Query.h"
#include "standin/text/Utf8.h"

namespace Tovrin::Standin {

namespace {

namespace Values = Protocol::Values;

// Both strings are compared byte by byte, so the key has to arrive already folded.
bool NameMatches(const std::string& name, const std::string& key)
{
    const auto folded = Text::FoldCase(name);
    // The whole name is tried first because a key with a space, such as "new y" for "New York",
    // cannot begin a single word.
    if (folded.starts_with(key))
        return true;
    for (const auto& word : Text::Words(folded)) {
        if (word.starts_with(key))
            return true;
    }
    return false;
}

} // namespace

const std::string& SampleRegion::Name(std::string_view language) const
{
    return language == "ru" ? russian : english;
}

std::vector<SampleRegion> LoadRegions(const std::filesystem::path& regionDirectory)
{
    std::vector<SampleRegion> regions;
    for (const auto& item : SampleData::ReadJson(regionDirectory / "regions.json")) {
        // The braces fill SampleRegion by position, so these values must keep the order of its
        // fields.
        regions.push_back({item.at("id").get<int>(), item.at("en").get<std::string>(),
                           item.at("ru").get<std::string>(), item.at("lat").get<double>(),
                           item.at("lon").get<double>()});
    }
    return regions;
}

RegionEndpoint::RegionEndpoint(const std::filesystem::path& dataDirectory)
    : _regions(LoadRegions(dataDirectory))
{}

Answer RegionEndpoint::Handle(const RecordedRequest& request, const ServerFacts&)
{
    static const std::vector<Protocol::KeyRule> rules{
        // An empty text is asked like any other.
        {"part", true, Values::Any()},
        {"types", true, Values::Exactly("6,7")},
        {"response_size", true, Values::Pattern("^[1-9][0-9]{0,2}$", "must be a number from 1 to 999")},
        {"lang", true, Values::Pattern("^[a-z]{2}$", "must be a two-letter language code such as en")},
    };
    const auto values = Protocol::CheckKeys(Protocol::ParseFormQuery(request.Query()), rules);
    const auto& part = values.At("part");
    const auto& language = values.At("lang");
    std::size_t size = 0;
    const auto& sizeText = values.At("response_size");
    // The rule for response_size admits 1 to 999, so the conversion result needs no check.
    std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);

    const auto key = std::string(Text::FoldCase(part));
    nlohmann::ordered_json found = nlohmann::ordered_json::array();
    for (const auto& region : _regions) {
        if (found.size() >= size)
            break;
        // The English name is tried too, yet the answer carries the name in the asked language.
        if (key.empty() || NameMatches(region.Name(language), key) || NameMatches(region.english, key))
            found.push_back(nlohmann::ordered_json::array({region.Name(language), region.id}));
    }
    return Answer::Json(nlohmann::ordered_json::array({part, std::move(found)}).dump());
}

} // namespace Tovrin::Standin
