#pragma once

#include "app/Resources/ResourceMap.h"

namespace Tovrin::Search::App::Resources {

/// The texts of the map "Maps", one accessor per key.
class MapsStrings final : public ResourceMap<u"Maps">
{
public:
    static QString Distance1Format() { return GetString(u"Distance1Format"); }
    static QString Distance2Format() { return GetString(u"Distance2Format"); }
    static QString Distance3Format() { return GetString(u"Distance3Format"); }
};

} // namespace Tovrin::Search::App::Resources
