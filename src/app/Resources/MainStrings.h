/*
 * Gives typed access to the texts of the map "Main": each accessor passes its own name as the key
 * to the inherited GetString, which adds the map name fixed by the template argument. Nothing is
 * stored here, so every call is a fresh lookup, and no instance is needed because all accessors
 * are static.
 */
#pragma once

#include "app/Resources/ResourceMap.h"

namespace Tovrin::Search::App::Resources {

/// The texts of the map "Main", one accessor per key.
class MainStrings final : public ResourceMap<u"Main">
{
public:
    static QString Converter() { return GetString(u"Converter"); }
    static QString Images() { return GetString(u"Images"); }
    static QString Maps() { return GetString(u"Maps"); }
    static QString More() { return GetString(u"More"); }
    static QString News() { return GetString(u"News"); }
    static QString Sites() { return GetString(u"Sites"); }
    static QString Translation() { return GetString(u"Translation"); }
    static QString Video() { return GetString(u"Video"); }
    static QString Weather() { return GetString(u"Weather"); }
    static QString Ovalta() { return GetString(u"Ovalta"); }
    // The key is a plain literal that the compiler cannot check against the catalogue, so renaming
    // an accessor and changing its key are separate steps.
    static QString OvaltaUrlFormat() { return GetString(u"OvaltaUrlFormat"); }
    static QString Auto() { return GetString(u"Auto"); }
    static QString AutoUrlFormat() { return GetString(u"AutoUrlFormat"); }
    static QString Market() { return GetString(u"Market"); }
    static QString MarketUrlFormat() { return GetString(u"MarketUrlFormat"); }
    static QString Verbix() { return GetString(u"Verbix"); }
    static QString VerbixUrlFormat() { return GetString(u"VerbixUrlFormat"); }
    static QString ClearHistoryMessage() { return GetString(u"ClearHistoryMessage"); }
    static QString ErrorMessage() { return GetString(u"ErrorMessage"); }
    static QString NoDataMessage() { return GetString(u"NoDataMessage"); }
};

} // namespace Tovrin::Search::App::Resources
