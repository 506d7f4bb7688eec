#pragma once

#include <vector>

#include <QString>

#include "base/Serialization/JsonMapping.h"

// The suggest answer; the member names are the backend's. A null text is an absent one.
namespace Tovrin::Search::Suggest::Dto {

struct SuggestItem
{
    QString query;
    QString link;
    QString visibleLink;
    QString description;
};

struct SuggestResponse
{
    QString request_id;
    std::vector<SuggestItem> suggests;
};

TOVRIN_RECORD(SuggestItem, query, link, visibleLink, description)
TOVRIN_RECORD(SuggestResponse, request_id, suggests)

} // namespace Tovrin::Search::Suggest::Dto
