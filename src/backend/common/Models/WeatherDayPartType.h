#pragma once

#include <cstdint>

#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Search::Common::Models {

/// The part of a day that a forecast entry describes.
enum class WeatherDayPartType : std::int32_t
{
    Morning = 0,
    Day = 1,
    Evening = 2,
    Night = 3,
    DayShort = 4,
    NightShort = 5,
};
TOVRIN_ENUM(WeatherDayPartType, Morning, Day, Evening, Night, DayShort, NightShort)

} // namespace Tovrin::Search::Common::Models
