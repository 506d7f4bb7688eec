#pragma once

#include <vector>

#include "backend/serp/Models/BlockModel.h"
#include "backend/serp/Models/VerticalBaseModel.h"

namespace Tovrin::Search::Serp::Models::Images {

/// One site that shows the picture.
struct ImageSourceModel : BlockModel
{
    std::optional<ImageCellModel> Image;
    std::optional<TextCellModel> VisibleUrl;
};
TOVRIN_DERIVED_RECORD(ImageSourceModel, BlockModel, Image, VisibleUrl)

/// A picture with the sites that show it, the card's own first.
struct ImageModel
{
    std::optional<ImageCellModel> Thumb;
    std::vector<ImageSourceModel> Sources;
};
TOVRIN_RECORD(ImageModel, Thumb, Sources)

struct ImagesVerticalModel : VerticalBaseModel
{
    std::vector<ImageModel> Items;
};
TOVRIN_NAMED_RECORD(ImagesVerticalModel, VerticalBaseModel,
                    "Tovrin.Search.Serp.Models.Images.ImagesVerticalModel, Tovrin.Search.Serp", Items)

} // namespace Tovrin::Search::Serp::Models::Images
