#pragma once

#include <memory>

#include "backend/serp/Dto/SerpResponse.h"
#include "backend/serp/Models/SerpResultModel.h"

namespace Tovrin::Search::Serp::Converters {

/// Turns a results answer into its page: the identifiers and one vertical per convertible view, in
/// order. A view that cannot be converted is logged ("Could not convert view [...]") and left out.
class SerpResponseConverter
{
public:
    SerpResponseConverter() = delete;

    /// The answer needs its `info`: without it, ArgumentNullException("dto").
    static Models::SerpResultModel Convert(const Dto::SerpResponse& dto);
    /// The vertical of one view, or null.
    static std::shared_ptr<Models::VerticalBaseModel> ConvertView(const Dto::View* view,
                                                                  const QString& requestId);
};

} // namespace Tovrin::Search::Serp::Converters
