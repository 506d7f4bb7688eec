/*
 * Builds a next-page request of type images and refuses a null or empty address.
 */
#include "backend/serp/SerpParameters.h"

#include "platform/Errors.h"

namespace Tovrin::Search::Serp {

SerpParameters::SerpParameters(QString url)
    : RequestUrl(std::move(url))
    , Type(RequestType::images)
{
    if (RequestUrl.isEmpty())
        throw ArgumentOutOfRangeException("url");
}

} // namespace Tovrin::Search::Serp
