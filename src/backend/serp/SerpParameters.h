#pragma once

#include <cstdint>

#include <QString>

#include "backend/serp/RequestType.h"

namespace Tovrin::Search::Serp {

/// One results request. With a `RequestUrl` (an address that an earlier answer gave, below
/// "/search") it is a next-page request and no other field is sent.
struct SerpParameters
{
    SerpParameters() = default;
    /// A next-page request; an empty `url` is ArgumentOutOfRangeException("url").
    explicit SerpParameters(QString url);

    QString RequestUrl;
    QString Text;
    RequestType Type = RequestType::sites;
    Serp::QuerySource QuerySource = Serp::QuerySource::type;
    bool NoReask = false;  ///< asks the backend not to correct the query again
    std::int32_t Zoom = 0; ///< carried along, never sent
    QString RequestId;     ///< sent as app_req_id
    QString FromLanguageCode;
    QString ToLanguageCode;
};

} // namespace Tovrin::Search::Serp
