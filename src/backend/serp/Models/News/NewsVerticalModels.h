/*
 * Holds the three news verticals: a list of articles, a list of rubrics, and a story that joins a
 * title and pictures with two article lists. Articles, rubrics and pictures derive from
 * `BlockModel`, so each has its own action URIs, and their cells are optional, so a reader must
 * test them before use.
 */
#pragma once

#include <vector>

#include "backend/serp/Models/BlockModel.h"
#include "backend/serp/Models/VerticalBaseModel.h"

namespace Tovrin::Search::Serp::Models::News {

struct NewsArticleModel : BlockModel
{
    std::optional<TextCellModel> Title;
    std::optional<TextCellModel> Text;
    std::optional<DateCellModel> Date;
    std::optional<TextCellModel> Source; ///< the publishing outlet
};
TOVRIN_DERIVED_RECORD(NewsArticleModel, BlockModel, Title, Text, Date, Source)

struct NewsRubricModel : BlockModel
{
    std::optional<TextCellModel> Title;
    std::optional<ImageCellModel> Image;
};
TOVRIN_DERIVED_RECORD(NewsRubricModel, BlockModel, Title, Image)

struct NewsArticleImageModel : BlockModel
{
    // The picture and its source can be absent independently of each other.
    std::optional<ImageCellModel> Image;
    std::optional<TextCellModel> Source;
};
TOVRIN_DERIVED_RECORD(NewsArticleImageModel, BlockModel, Image, Source)

struct NewsArticlesVerticalModel : VerticalBaseModel
{
    std::vector<NewsArticleModel> Items;
};
// The quoted text is the kind's name in stored results, kept apart from the C++ name; a changed
// text would no longer match results stored earlier.
TOVRIN_NAMED_RECORD(NewsArticlesVerticalModel, VerticalBaseModel,
                    "Tovrin.Search.Serp.Models.News.NewsArticlesVerticalModel, Tovrin.Search.Serp", Items)

struct NewsRubricVerticalModel : VerticalBaseModel
{
    std::vector<NewsRubricModel> Items;
};
TOVRIN_NAMED_RECORD(NewsRubricVerticalModel, VerticalBaseModel,
                    "Tovrin.Search.Serp.Models.News.NewsRubricVerticalModel, Tovrin.Search.Serp", Items)

struct NewsStoryVerticalModel : VerticalBaseModel
{
    std::optional<TextCellModel> Title;
    std::vector<NewsArticleImageModel> Images;
    std::vector<NewsArticleModel> Items;
    // A second list of the same article type as `Items`; nothing here prevents an article from
    // being in both.
    std::vector<NewsArticleModel> TopItems;
};
TOVRIN_NAMED_RECORD(NewsStoryVerticalModel, VerticalBaseModel,
                    "Tovrin.Search.Serp.Models.News.NewsStoryVerticalModel, Tovrin.Search.Serp", Title,
                    Images, Items, TopItems)

} // namespace Tovrin::Search::Serp::Models::News
