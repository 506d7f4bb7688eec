#pragma once

#include "app/Resources/ResourceMap.h"

namespace Tovrin::Search::App::Resources {

/// The texts of the map "Video", one accessor per key.
class VideoStrings final : public ResourceMap<u"Video">
{
public:
    static QString DateFormat() { return GetString(u"DateFormat"); }
    static QString TodayDateFormat() { return GetString(u"TodayDateFormat"); }
    static QString YesterdayDateFormat() { return GetString(u"YesterdayDateFormat"); }
    static QString LongDurationFormat() { return GetString(u"LongDurationFormat"); }
    static QString ShortDurationFormat() { return GetString(u"ShortDurationFormat"); }
};

} // namespace Tovrin::Search::App::Resources
