/*
 * Holds the video vertical as a plain list of videos; the same video model also serves inside web
 * document rows of the sites vertical.
 */
#pragma once

#include <vector>

#include "backend/serp/Models/BlockModel.h"
#include "backend/serp/Models/VerticalBaseModel.h"

namespace Tovrin::Search::Serp::Models::Video {

struct VideoModel : BlockModel
{
    std::optional<TextCellModel> Title;
    // Absent and zero differ here: an empty optional means no length is known, not a length of 0
    // seconds.
    std::optional<DurationCellModel> Duration;
    std::optional<DateCellModel> Date;
    bool IsNew = false;
    std::optional<ImageCellModel> Thumb;
    std::optional<TextCellModel> VisibleUrl;
};
TOVRIN_DERIVED_RECORD(VideoModel, BlockModel, Title, Duration, Date, IsNew, Thumb, VisibleUrl)

struct VideoVerticalModel : VerticalBaseModel
{
    std::vector<VideoModel> Items;
};
TOVRIN_NAMED_RECORD(VideoVerticalModel, VerticalBaseModel,
                    "Tovrin.Search.Serp.Models.Video.VideoVerticalModel, Tovrin.Search.Serp", Items)

} // namespace Tovrin::Search::Serp::Models::Video
