#include "backend/serp/Converters/ImagesViewConverter.h"

namespace Tovrin::Search::Serp::Converters {

using namespace Models::Images;

std::shared_ptr<ImagesVerticalModel> ImagesViewConverter::Convert(const Dto::ImagesView* dto) const
{
    if (!dto)
        throw ArgumentNullException("dto");
    auto model = std::make_shared<ImagesVerticalModel>();
    for (const auto& card : dto->items)
        if (auto image = ConvertImage(card))
            model->Items.push_back(std::move(*image));
    if (model->Items.empty())
        return nullptr;
    model->NextPageUrl = GetNextPageUrl(dto->pager);
    return model;
}

std::optional<ImageModel> ImagesViewConverter::ConvertImage(const std::optional<Dto::ImageCard>& card) const
{
    if (!card || !card->image)
        return std::nullopt;
    auto thumb = ViewConverterBase::Convert(card->image->thumb);
    if (!thumb)
        return std::nullopt;
    ImageModel image{std::move(thumb), {}};
    if (auto source = ConvertSource(card->image))
        image.Sources.push_back(std::move(*source));
    for (const auto& duplicate : card->duplicates)
        if (auto source = ConvertSource(duplicate))
            image.Sources.push_back(std::move(*source));
    return image;
}

std::optional<ImageSourceModel>
ImagesViewConverter::ConvertSource(const std::optional<Dto::ImageBlock>& block) const
{
    if (!block || !block->image)
        return std::nullopt;
    auto source = Create<ImageSourceModel>(block);
    source.Image = ViewConverterBase::Convert(block->image);
    source.VisibleUrl = ViewConverterBase::Convert(block->visibleUrl);
    return source;
}

} // namespace Tovrin::Search::Serp::Converters
