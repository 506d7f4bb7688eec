#pragma once

#include <QString>

#include "backend/serp/Models/CellModel.h"

namespace Tovrin::Search::Serp::Models {

/// The base of the models made from blocks: the answer's request identifier and the URIs of the
/// block's "ajax" and "view" actions (null when it has none).
struct BlockModel
{
    QString RequestId;
    QString AjaxUrl;
    QString ViewUrl;
};
TOVRIN_RECORD(BlockModel, RequestId, AjaxUrl, ViewUrl)

} // namespace Tovrin::Search::Serp::Models
