#pragma once

#include <optional>
#include <vector>

#include "standin/protocol/Query.h"

namespace Tovrin::Standin::Protocol {

/// What the suggest, results and home-page requests carry in front of their own keys:
/// app_version, app_platform, app_id, pid, pid2, scalefactor, uuid (only when known), lang.
std::vector<KeyRule> CommonKeys();
/// The keys that follow an endpoint's own ones when the client knows a position:
/// lat, lon and location_accuracy, all three or none.
std::vector<KeyRule> PositionKeys();

/// The rules of a request: the common keys, the endpoint's own, then the position keys.
std::vector<KeyRule> WithCommonKeys(std::vector<KeyRule> ownKeys);

struct Position
{
    double latitude = 0;
    double longitude = 0;
    double accuracy = 0;
};

/// Checks what no single value shows: pid2 is "7:" and pid (or empty with it), and the position
/// keys come all together. Throws a ProtocolError.
void CheckCommonRelations(const QueryValues& values);

/// The position that a checked query carries, when it carries one.
std::optional<Position> PositionOf(const QueryValues& values);

} // namespace Tovrin::Standin::Protocol
