#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "backend/serp/Models/VerticalBaseModel.h"

namespace Tovrin::Search::Serp::Models {

/// One results page as the view models see it: the answer's identifiers and one vertical per view
/// that could be converted, in the answer's order.
struct SerpResultModel
{
    QString RequestId;
    QString AppRequestId;
    QString RequestText;
    QString OriginalRequestText;
    bool IsPorno = false;
    std::vector<std::shared_ptr<VerticalBaseModel>> Verticals;
};
TOVRIN_RECORD(SerpResultModel, RequestId, AppRequestId, RequestText, OriginalRequestText, IsPorno, Verticals)

} // namespace Tovrin::Search::Serp::Models
