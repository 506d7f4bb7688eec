/*
 * Gives typed access to the texts of the map "Weather", looked up at each call through the
 * inherited GetString.
 */
#pragma once

#include "app/Resources/ResourceMap.h"

namespace Tovrin::Search::App::Resources {

/// The texts of the map "Weather", one accessor per key.
class WeatherStrings final : public ResourceMap<u"Weather">
{
public:
    static QString TemperatureFormat() { return GetString(u"TemperatureFormat"); }
    // News and Video use the key DateFormat too; the map name in the base class keeps the three
    // texts apart.
    static QString DateFormat() { return GetString(u"DateFormat"); }
    static QString TomorrowDateFormat() { return GetString(u"TomorrowDateFormat"); }
    static QString AtDay() { return GetString(u"AtDay"); }
    static QString AtEvening() { return GetString(u"AtEvening"); }
    static QString AtMorning() { return GetString(u"AtMorning"); }
    static QString AtNight() { return GetString(u"AtNight"); }
};

} // namespace Tovrin::Search::App::Resources
