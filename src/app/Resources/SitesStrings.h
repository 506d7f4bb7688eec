/*
 * Gives typed access to the texts of the map "Sites", each accessor handing its literal key to the
 * inherited GetString at every call. The class holds no state, so the texts are looked up anew
 * each time.
 */
#pragma once

#include "app/Resources/ResourceMap.h"

namespace Tovrin::Search::App::Resources {

/// The texts of the map "Sites", one accessor per key.
class SitesStrings final : public ResourceMap<u"Sites">
{
public:
    static QString DateSnippetFormat() { return GetString(u"DateSnippetFormat"); }
    static QString FactSnippetFormat() { return GetString(u"FactSnippetFormat"); }
    static QString DirectorsFormat() { return GetString(u"DirectorsFormat"); }
    static QString StarringFormat() { return GetString(u"StarringFormat"); }
    static QString NoShowtimes() { return GetString(u"NoShowtimes"); }
    // The four duration keys are independent lookups: none falls back to another here, so each
    // needs its own entry in the map.
    static QString TimetableDurationFormat() { return GetString(u"TimetableDurationFormat"); }
    static QString TimetableDurationDaysFormat() { return GetString(u"TimetableDurationDaysFormat"); }
    static QString TimetableDurationHoursFormat() { return GetString(u"TimetableDurationHoursFormat"); }
    static QString TimetableDurationMinutesFormat() { return GetString(u"TimetableDurationMinutesFormat"); }
    static QString TimetableRoutesCountFormat() { return GetString(u"TimetableRoutesCountFormat"); }
    static QString TimetableStopsFormat() { return GetString(u"TimetableStopsFormat"); }
};

} // namespace Tovrin::Search::App::Resources
