#pragma once

#include <memory>

#include "backend/serp/Converters/ViewConverterBase.h"
#include "backend/serp/Dto/ConverterView.h"
#include "backend/serp/Models/ConverterVerticalModel.h"

namespace Tovrin::Search::Serp::Converters {

class ConverterViewConverter : public ViewConverterBase
{
public:
    using ViewConverterBase::ViewConverterBase;
    std::shared_ptr<Models::ConverterVerticalModel> Convert(const Dto::ConverterView* dto) const;
};

} // namespace Tovrin::Search::Serp::Converters
