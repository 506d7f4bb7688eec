#pragma once

#include "app/Resources/ResourceMap.h"

namespace Tovrin::Search::App::Resources {

/// The texts of the map "Scanner", one accessor per key.
class ScannerStrings final : public ResourceMap<u"Scanner">
{
public:
    static QString InitializingMessage() { return GetString(u"InitializingMessage"); }
    static QString FailureMessage() { return GetString(u"FailureMessage"); }
    static QString ScanningMessage() { return GetString(u"ScanningMessage"); }
};

} // namespace Tovrin::Search::App::Resources
