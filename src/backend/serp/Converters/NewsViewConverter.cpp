/*
 * Converts three kinds of news view, a list of articles, a rubric and a story, through Convert
 * overloads picked by the pointer type. Articles and stories share ConvertArticle, while rubric
 * items are built in place with just an image and a title filled in. A null view is refused with
 * ArgumentNullException before anything is read.
 */
#include "backend/serp/Converters/NewsViewConverter.h"

namespace Tovrin::Search::Serp::Converters {

using namespace Models::News;

std::shared_ptr<NewsArticlesVerticalModel> NewsViewConverter::Convert(const Dto::NewsArticlesView* dto) const
{
    if (!dto)
        throw ArgumentNullException("dto");
    auto model = std::make_shared<NewsArticlesVerticalModel>();
    model->Items = Each(Require(dto->items, "items"), "items", [this](const Dto::NewsArticleCard& card) {
        return ConvertArticle(Require(card.article, "article"));
    });
    // Of the three verticals, this is the one that gets a next page address.
    model->NextPageUrl = GetNextPageUrl(dto->pager);
    return model;
}

std::shared_ptr<NewsRubricVerticalModel> NewsViewConverter::Convert(const Dto::NewsRubricView* dto) const
{
    if (!dto)
        throw ArgumentNullException("dto");
    auto model = std::make_shared<NewsRubricVerticalModel>();
    model->Items = Each(Require(dto->items, "items"), "items", [this](const Dto::NewsArticleCard& card) {
        // Create is given the optional block itself and throws when it is absent, so the reads
        // through card.article have to come after it.
        auto item = Create<NewsRubricModel>(card.article);
        item.Image = ViewConverterBase::Convert(card.article->image);
        item.Title = ViewConverterBase::Convert(card.article->title);
        return item;
    });
    return model;
}

std::shared_ptr<NewsStoryVerticalModel> NewsViewConverter::Convert(const Dto::NewsStoryView* dto) const
{
    if (!dto)
        throw ArgumentNullException("dto");
    // This outer story is the card; the inner one, required below, is the block that holds the
    // title.
    const auto& card = Require(dto->story, "story");
    auto model = std::make_shared<NewsStoryVerticalModel>();
    model->Title = ViewConverterBase::Convert(Require(card.story, "story").title);
    // One lambda serves both article lists, so top items and the remaining items get the same
    // fields. Top articles are required, while further articles are passed on without that check.
    const auto article = [this](const Dto::NewsArticleBlock& block) { return ConvertArticle(block); };
    model->TopItems = Each(Require(card.topArticles, "topArticles"), "topArticles", article);
    model->Images = Each(card.images, "images", [this](const Dto::NewsArticleImageBlock& block) {
        auto image = Create<NewsArticleImageModel>(block);
        image.Image = ViewConverterBase::Convert(block.image);
        image.Source = ViewConverterBase::Convert(block.source);
        return image;
    });
    model->Items = Each(card.articles, "articles", article);
    return model;
}

NewsArticleModel NewsViewConverter::ConvertArticle(const Dto::NewsArticleBlock& block) const
{
    auto article = Create<NewsArticleModel>(block);
    article.Date = ViewConverterBase::Convert(block.date);
    article.Source = ViewConverterBase::Convert(block.source);
    article.Text = ViewConverterBase::Convert(block.text);
    article.Title = ViewConverterBase::Convert(block.title);
    return article;
}

} // namespace Tovrin::Search::Serp::Converters
