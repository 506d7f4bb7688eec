#pragma once

#include "app/Resources/ResourceMap.h"

namespace Tovrin::Search::App::Resources {

/// The texts of the default map, one accessor per key.
class Resources final : public ResourceMap<u"Resources">
{
public:
    static QString AppName() { return GetString(u"AppName"); }
    static QString LanguageId() { return GetString(u"LanguageId"); }
    static QString Yes() { return GetString(u"Yes"); }
    static QString No() { return GetString(u"No"); }
};

} // namespace Tovrin::Search::App::Resources
