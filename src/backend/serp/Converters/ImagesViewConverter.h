#pragma once

#include <memory>

#include "backend/serp/Converters/ViewConverterBase.h"
#include "backend/serp/Dto/ImagesView.h"
#include "backend/serp/Models/Images/ImagesVerticalModel.h"

namespace Tovrin::Search::Serp::Converters {

class ImagesViewConverter : public ViewConverterBase
{
public:
    using ViewConverterBase::ViewConverterBase;
    /// Cards without a thumbnail are dropped; without any picture there is no vertical.
    std::shared_ptr<Models::Images::ImagesVerticalModel> Convert(const Dto::ImagesView* dto) const;

private:
    std::optional<Models::Images::ImageModel> ConvertImage(const std::optional<Dto::ImageCard>& card) const;
    std::optional<Models::Images::ImageSourceModel>
    ConvertSource(const std::optional<Dto::ImageBlock>& block) const;
};

} // namespace Tovrin::Search::Serp::Converters
