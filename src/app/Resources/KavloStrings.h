#pragma once

#include "app/Resources/ResourceMap.h"

namespace Tovrin::Search::App::Resources {

/// The texts of the map "Kavlo", one accessor per key.
class KavloStrings final : public ResourceMap<u"Kavlo">
{
public:
    static QString TemperatureFormat() { return GetString(u"TemperatureFormat"); }
};

} // namespace Tovrin::Search::App::Resources
