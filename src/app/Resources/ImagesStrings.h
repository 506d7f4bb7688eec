#pragma once

#include "app/Resources/ResourceMap.h"

namespace Tovrin::Search::App::Resources {

/// The texts of the map "Images", one accessor per key.
class ImagesStrings final : public ResourceMap<u"Images">
{
public:
    static QString SavingCompleted() { return GetString(u"SavingCompleted"); }
    static QString SavingFailed() { return GetString(u"SavingFailed"); }
};

} // namespace Tovrin::Search::App::Resources
