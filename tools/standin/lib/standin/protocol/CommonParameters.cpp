/*
 * Builds the ordered key rules shared by several requests and checks what ties their values
 * together. The order of the rules is part of the protocol, because the key check compares the
 * query against it. A query goes through that check first, then through the relation check, and
 * only then is its position read, since each step relies on what the one before has established.
 */
#include "standin/protocol/CommonParameters.h"

#include "standin/protocol/ProtocolError.h"

namespace Tovrin::Standin::Protocol {

std::vector<KeyRule> CommonKeys()
{
    return {
        // The major version, then the minor one with at least two digits: 5.0 travels as 500.
        {"app_version", true, Values::Digits(3)},
        {"app_platform", true, Values::Exactly("wp")},
        {"app_id", true, Values::NonEmpty()},
        {"pid", true, Values::Any()},
        {"pid2", true, Values::Any()},
        {"scalefactor", true, Values::PositiveDecimal()},
        {"uuid", false, Values::NonEmpty()},
        {"lang", true, Values::LanguageTag()},
    };
}

std::vector<KeyRule> PositionKeys()
{
    return {
        {"lat", false, Values::SixDecimals(-90, 90)},
        {"lon", false, Values::SixDecimals(-180, 180)},
        {"location_accuracy", false, Values::SixDecimals(0, 1e9)},
    };
}

std::vector<KeyRule> WithCommonKeys(std::vector<KeyRule> ownKeys)
{
    auto rules = CommonKeys();
    for (auto& rule : ownKeys)
        rules.push_back(std::move(rule));
    for (auto& rule : PositionKeys())
        rules.push_back(std::move(rule));
    return rules;
}

// Expects values that passed the common rules: both pid keys are required there, so reading them
// finds an entry even when it is empty.
void CheckCommonRelations(const QueryValues& values)
{
    const auto& pid = values.At("pid");
    const auto& pid2 = values.At("pid2");
    // The first half catches one being empty without the other, the second a wrong text: pid 42
    // needs pid2 7:42.
    if (pid.empty() != pid2.empty() || (!pid.empty() && pid2 != "7:" + pid))
        throw ProtocolError("query key 'pid2' = '" + pid2 + "': must be '7:' followed by pid ('" + pid +
                            "'), or empty when pid is empty");
    const int given = int(values.Has("lat")) + int(values.Has("lon")) + int(values.Has("location_accuracy"));
    if (given != 0 && given != 3)
        throw ProtocolError("query keys 'lat', 'lon' and 'location_accuracy' come all three or not at all");
}

std::optional<Position> PositionOf(const QueryValues& values)
{
    // Latitude alone decides, because the relation check has already refused a query with only
    // some of the three keys.
    if (!values.Has("lat"))
        return std::nullopt;
    return Position{ParseSixDecimals(values.At("lat")), ParseSixDecimals(values.At("lon")),
                    ParseSixDecimals(values.At("location_accuracy"))};
}

} // namespace Tovrin::Standin::Protocol
