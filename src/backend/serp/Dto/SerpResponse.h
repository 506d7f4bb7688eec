#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "backend/serp/Dto/View.h"
#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Search::Serp::Dto {

/// The identifiers of one results answer.
struct SerpInfo
{
    std::int64_t timestamp = 0;
    QString requestId;
    QString appRequestId;
    QString requestText;         ///< what was searched for; differs from the original when corrected
    QString originalRequestText; ///< the query as sent
    bool isPorno = false;
};
TOVRIN_RECORD(SerpInfo, timestamp, requestId, appRequestId, requestText, originalRequestText, isPorno)

/// The results answer: its identifiers (required) and its views in the backend's order. A view that
/// could not be read keeps its place as a null entry.
struct SerpResponse
{
    std::optional<SerpInfo> info;
    std::vector<std::shared_ptr<View>> viewports;
};
TOVRIN_RECORD(SerpResponse, info, viewports)

} // namespace Tovrin::Search::Serp::Dto
