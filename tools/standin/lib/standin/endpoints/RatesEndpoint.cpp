/*
 * Answers with the conversion rates between all units of one group. The groups are read from
 * units.json once, in the constructor, and Handle searches them by name and computes each rate
 * from the units' perBase values. DecimalText writes the rates as plain decimals without an
 * exponent.
 */
#include "standin/endpoints/RatesEndpoint.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "standin/endpoints/SampleData.h"
#include "standin/protocol/Query.h"
#include "standin/text/Utf8.h"

namespace Tovrin::Standin {

// Required fields are read with at(), so a missing one ends loading with an exception instead of
// leaving a unit half filled.
std::vector<ConverterGroup> LoadConverterGroups(const std::filesystem::path& converterDirectory)
{
    std::vector<ConverterGroup> groups;
    const auto document = SampleData::ReadJson(converterDirectory / "units.json");
    for (const auto& [name, item] : document.items()) {
        ConverterGroup group{name, {}, item.at("source").at("en"), item.at("source").at("ru")};
        for (const auto& unit : item.at("units")) {
            ConverterUnit converted{unit.at("i").get<int>(),
                                    unit.at("code").get<std::string>(),
                                    {},
                                    unit.at("perBase").get<double>()};
            // The code comes first among the names, and all are case-folded, so text compared with
            // them has to be folded too.
            converted.names.push_back(Text::FoldCase(converted.code));
            for (const auto& alias : unit.at("names"))
                converted.names.push_back(Text::FoldCase(alias.get<std::string>()));
            group.units.push_back(std::move(converted));
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

// perBase says how many of a unit make up one base unit. With 1 for metres and 0.001 for
// kilometres, a kilometre gives 1 / 0.001 = 1000 metres.
double RateOf(const ConverterUnit& from, const ConverterUnit& to)
{
    return to.perBase / from.perBase;
}

std::string DecimalText(double value)
{
    // Six significant decimals after the leading zeros of a small value.
    int decimals = 6;
    // For 0.00123 the loop runs twice and gives 8 decimals, '0.00123000', trimmed to '0.00123'.
    // Zero keeps 6, and 15 is the limit.
    for (double magnitude = std::abs(value); magnitude > 0 && magnitude < 0.1 && decimals < 15;
         magnitude *= 10)
        ++decimals;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string result = text;
    if (result.find('.') != std::string::npos) {
        // Trimming stops at the point, so '1000.000000' becomes '1000' and keeps its own zeros.
        while (result.ends_with('0'))
            result.pop_back();
        if (result.ends_with('.'))
            result.pop_back();
    }
    // A tiny negative value can round to '-0', which is written as '0'.
    return result == "-0" ? "0" : result;
}

RatesEndpoint::RatesEndpoint(const std::filesystem::path& dataDirectory)
    : _groups(LoadConverterGroups(dataDirectory))
{}

Answer RatesEndpoint::Handle(const RecordedRequest& request, const ServerFacts&)
{
    const auto values = Protocol::CheckKeys(Protocol::ParseFormQuery(request.Query()),
                                            {{"group", true, Protocol::Values::NonEmpty()}});
    const auto& name = values.At("group");
    for (const auto& group : _groups) {
        if (group.name != name)
            continue;
        nlohmann::ordered_json units = nlohmann::ordered_json::array();
        nlohmann::ordered_json rates = nlohmann::ordered_json::object();
        for (const auto& from : group.units) {
            units.push_back({{"i", from.id}, {"sn1", from.code}});
            for (const auto& to : group.units) {
                // Units 1 and 2 give the entries 'f1t2' and 'f2t1', one for each direction; a unit
                // gets no rate to itself.
                if (from.id != to.id)
                    rates["f" + std::to_string(from.id) + "t" + std::to_string(to.id)] = {
                        {"v", DecimalText(RateOf(from, to))}};
            }
        }
        nlohmann::ordered_json document;
        document["uv"] = std::move(units);
        document["rel"] = std::move(rates);
        return Answer::Json(document.dump());
    }
    return Answer::Text(404, "there are no rates for the group '" + name + "'");
}

} // namespace Tovrin::Standin
