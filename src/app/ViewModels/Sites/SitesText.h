#pragma once

#include <QString>

#include "base/Globalization/ResourceLoader.h"

namespace Tovrin::Search::App::ViewModels {

/// A text of the sites vertical's resource map.
inline QString SitesText(QStringView key)
{
    return Globalization::ResourceLoader::GetString(u"Sites", key);
}

} // namespace Tovrin::Search::App::ViewModels
