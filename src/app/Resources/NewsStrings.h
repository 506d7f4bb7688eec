#pragma once

#include "app/Resources/ResourceMap.h"

namespace Tovrin::Search::App::Resources {

/// The texts of the map "News", one accessor per key.
class NewsStrings final : public ResourceMap<u"News">
{
public:
    static QString DateFormat() { return GetString(u"DateFormat"); }
    static QString TodayDateFormat() { return GetString(u"TodayDateFormat"); }
    static QString YesterdayDateFormat() { return GetString(u"YesterdayDateFormat"); }
};

} // namespace Tovrin::Search::App::Resources
