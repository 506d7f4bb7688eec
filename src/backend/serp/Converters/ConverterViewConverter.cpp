#include "backend/serp/Converters/ConverterViewConverter.h"

namespace Tovrin::Search::Serp::Converters {

std::shared_ptr<Models::ConverterVerticalModel>
ConverterViewConverter::Convert(const Dto::ConverterView* dto) const
{
    if (!dto)
        throw ArgumentNullException("dto");
    const auto& block = Require(Require(dto->converter, "converter").converter, "converter");
    auto model = std::make_shared<Models::ConverterVerticalModel>();
    model->FromValue = ViewConverterBase::Convert(block.fromValue);
    model->ToValue = ViewConverterBase::Convert(block.toValue);
    model->Source = ViewConverterBase::Convert(block.source);
    model->DataUrl = Require(block.dataUrl, "dataUrl").text;
    return model;
}

} // namespace Tovrin::Search::Serp::Converters
