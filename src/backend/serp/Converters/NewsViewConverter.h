/*
 * Declares the converter that turns article lists, rubrics and stories of news into their
 * verticals.
 */
#pragma once

#include <memory>

#include "backend/serp/Converters/ViewConverterBase.h"
#include "backend/serp/Dto/NewsViews.h"
#include "backend/serp/Models/News/NewsVerticalModels.h"

namespace Tovrin::Search::Serp::Converters {

class NewsViewConverter : public ViewConverterBase
{
public:
    using ViewConverterBase::ViewConverterBase;
    // The overloads differ in the view type alone, so a caller needs a typed pointer; a bare
    // nullptr would be ambiguous.
    std::shared_ptr<Models::News::NewsArticlesVerticalModel> Convert(const Dto::NewsArticlesView* dto) const;
    std::shared_ptr<Models::News::NewsRubricVerticalModel> Convert(const Dto::NewsRubricView* dto) const;
    std::shared_ptr<Models::News::NewsStoryVerticalModel> Convert(const Dto::NewsStoryView* dto) const;

private:
    Models::News::NewsArticleModel ConvertArticle(const Dto::NewsArticleBlock& block) const;
};

} // namespace Tovrin::Search::Serp::Converters
