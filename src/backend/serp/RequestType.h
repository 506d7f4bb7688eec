#pragma once

#include <cstdint>

#include <QString>

#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Search::Serp {

/// The vertical a results request asks for; the member's name is its wire value.
enum class RequestType : std::int32_t
{
    images = 0,
    maps = 1,
    news = 2,
    sites = 3,
    translation = 4,
    video = 5,
};
TOVRIN_ENUM(RequestType, images, maps, news, sites, translation, video)

/// Where a query came from; the member's name is its wire value.
enum class QuerySource : std::int32_t
{
    type = 0,    ///< typed in the search bar, or the scanner's text
    voice = 1,   ///< recognised speech
    suggest = 2, ///< a suggestion row
    history = 3, ///< a history row of the suggestions
};
TOVRIN_ENUM(QuerySource, type, voice, suggest, history)

QString ToWireName(RequestType type);
QString ToWireName(QuerySource source);

} // namespace Tovrin::Search::Serp
