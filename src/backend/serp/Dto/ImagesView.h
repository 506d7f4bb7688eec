/*
 * Records of an image search: a list of cards, each with a main picture and its duplicates, and a
 * pager whose loader leads to the next page.
 */
#pragma once

#include "backend/serp/Dto/VideoView.h"

namespace Tovrin::Search::Serp::Dto {

struct ImageBlock : Block
{
    std::optional<ImageCell> image; ///< the picture
    std::optional<ImageCell> thumb; ///< its thumbnail
    std::optional<TextCell> text;
    std::optional<TextCell> visibleUrl; ///< the page that shows it
};
TOVRIN_DERIVED_RECORD(ImageBlock, Block, image, thumb, text, visibleUrl)

struct ImageCard : Card
{
    // Same block type as the main image. Entries may be null, and an empty list just means no
    // duplicates.
    std::vector<std::optional<ImageBlock>> duplicates;
    std::optional<ImageBlock> image;
};
TOVRIN_RECORD(ImageCard, duplicates, image)

struct ImagesView : ViewOf<ImagesView>
{
    static constexpr std::string_view Name = "ImagesView";
    std::vector<std::optional<ImageCard>> items;
    std::optional<PagingCard> pager;
};
TOVRIN_DERIVED_RECORD(ImagesView, View, items, pager)

} // namespace Tovrin::Search::Serp::Dto
