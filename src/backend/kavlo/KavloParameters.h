#pragma once

#include <cstdint>
#include <optional>

namespace Tovrin::Search::Kavlo {

/// One home-page request.
struct KavloParameters
{
    /// The region chosen by hand; absent when the backend detects it or none is chosen.
    std::optional<std::int32_t> RegionId;
};

} // namespace Tovrin::Search::Kavlo
