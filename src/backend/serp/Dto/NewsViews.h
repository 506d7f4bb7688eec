/*
 * Records of the three news views. The article list and the rubric share one article card, and
 * only the article list has a pager. The story view instead holds a single card that gathers the
 * story's title, its articles and its images. That card uses article blocks directly, without the
 * card wrapped around them in the two lists.
 */
#pragma once

#include "backend/serp/Dto/VideoView.h"

namespace Tovrin::Search::Serp::Dto {

struct NewsArticleBlock : Block
{
    std::optional<DateCell> date;
    std::optional<ImageCell> image;
    std::optional<TextCell> source; ///< the publishing outlet
    std::optional<TextCell> text;
    std::optional<TextCell> title;
};
TOVRIN_DERIVED_RECORD(NewsArticleBlock, Block, date, image, source, text, title)

struct NewsArticleCard : Card
{
    std::optional<NewsArticleBlock> article;
};
TOVRIN_RECORD(NewsArticleCard, article)

struct NewsStoryBlock : Block
{
    std::optional<TextCell> title;
};
TOVRIN_DERIVED_RECORD(NewsStoryBlock, Block, title)

struct NewsArticleImageBlock : Block
{
    // Stands apart from the articles: the block has a picture and its source but no title or text.
    std::optional<ImageCell> image;
    std::optional<TextCell> source;
};
TOVRIN_DERIVED_RECORD(NewsArticleImageBlock, Block, image, source)

struct NewsStoryCard : Card
{
    std::optional<NewsStoryBlock> story;
    std::vector<std::optional<NewsArticleBlock>> articles;
    std::vector<std::optional<NewsArticleImageBlock>> images;
    // Optional, unlike the two lists above, so a missing list can be told from an empty one.
    std::optional<std::vector<std::optional<NewsArticleBlock>>> topArticles;
};
TOVRIN_RECORD(NewsStoryCard, story, articles, images, topArticles)

struct NewsArticlesView : ViewOf<NewsArticlesView>
{
    static constexpr std::string_view Name = "NewsArticlesView";
    // Optional for the same reason; a reader must test the list first and then each card, and then
    // the article inside the card.
    std::optional<std::vector<std::optional<NewsArticleCard>>> items;
    std::optional<PagingCard> pager;
};
TOVRIN_DERIVED_RECORD(NewsArticlesView, View, items, pager)

struct NewsRubricView : ViewOf<NewsRubricView>
{
    static constexpr std::string_view Name = "NewsRubricView";
    std::optional<std::vector<std::optional<NewsArticleCard>>> items;
};
TOVRIN_DERIVED_RECORD(NewsRubricView, View, items)

struct NewsStoryView : ViewOf<NewsStoryView>
{
    static constexpr std::string_view Name = "NewsStoryView";
    std::optional<NewsStoryCard> story;
};
TOVRIN_DERIVED_RECORD(NewsStoryView, View, story)

} // namespace Tovrin::Search::Serp::Dto
