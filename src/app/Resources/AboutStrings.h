#pragma once

#include "app/Resources/ResourceMap.h"

namespace Tovrin::Search::App::Resources {

/// The texts of the map "About", one accessor per key.
class AboutStrings final : public ResourceMap<u"About">
{
public:
    static QString FeedbackUrl() { return GetString(u"FeedbackUrl"); }
    static QString LicenseUrl() { return GetString(u"LicenseUrl"); }
    static QString VersionFormat() { return GetString(u"VersionFormat"); }
};

} // namespace Tovrin::Search::App::Resources
