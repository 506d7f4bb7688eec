/*
 * Records of a video search, and the place where the cell types are brought into the Dto
 * namespace. The other view headers include this one and use those short names, so removing one
 * breaks them. The video block also serves as the snippet video of a web result.
 */
#pragma once

#include "backend/common/Vml/Cell.h"
#include "backend/serp/Dto/View.h"

namespace Tovrin::Search::Serp::Dto {

using Common::Vml::DateCell;
using Common::Vml::DurationCell;
using Common::Vml::GeoPointCell;
using Common::Vml::ImageCell;
using Common::Vml::PhoneCell;
using Common::Vml::QuantityCell;
using Common::Vml::TextCell;

struct VideoBlock : Block
{
    std::optional<DateCell> creationTime;
    std::optional<DurationCell> duration;
    std::optional<ImageCell> thumb;
    std::optional<TextCell> title;
    std::optional<TextCell> visibleUrl;
};
TOVRIN_DERIVED_RECORD(VideoBlock, Block, creationTime, duration, thumb, title, visibleUrl)

struct VideoCard : Card
{
    std::optional<VideoBlock> video;
};
TOVRIN_RECORD(VideoCard, video)

struct VideoView : ViewOf<VideoView>
{
    static constexpr std::string_view Name = "VideoView";
    // Optional so that a missing list, which fails the view, can be told from an empty one.
    std::optional<std::vector<std::optional<VideoCard>>> items;
    std::optional<PagingCard> pager;
};
TOVRIN_DERIVED_RECORD(VideoView, View, items, pager)

} // namespace Tovrin::Search::Serp::Dto
