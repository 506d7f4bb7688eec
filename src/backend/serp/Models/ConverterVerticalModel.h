#pragma once

#include "backend/serp/Models/BlockModel.h"
#include "backend/serp/Models/VerticalBaseModel.h"

namespace Tovrin::Search::Serp::Models {

/// A unit or currency conversion; `DataUrl` is the address of the rates.
struct ConverterVerticalModel : VerticalBaseModel
{
    std::optional<QuantityCellModel> FromValue;
    std::optional<QuantityCellModel> ToValue;
    std::optional<TextCellModel> Source; ///< where the rates come from
    QString DataUrl;
};
TOVRIN_NAMED_RECORD(ConverterVerticalModel, VerticalBaseModel,
                    "Tovrin.Search.Serp.Models.ConverterVerticalModel, Tovrin.Search.Serp", FromValue,
                    ToValue, Source, DataUrl)

} // namespace Tovrin::Search::Serp::Models
