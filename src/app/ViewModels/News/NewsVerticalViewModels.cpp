/*
 * Feeds the three kinds of news tab from their answers. Each AddData turns models into rows whose
 * element ids are made from a list name and a position, counted on from the rows already present,
 * so numbering continues when more data is added. Articles are gathered aside and appended in one
 * call; rubric headlines and story pictures go in one at a time.
 */
#include "app/ViewModels/News/NewsVerticalViewModels.h"

#include <algorithm>

#include "app/Resources/MainStrings.h"
#include "app/ViewModels/ShownRows.h"

namespace Tovrin::Search::App::ViewModels {

namespace News = Serp::Models::News;

NewsArticlesVerticalViewModel::NewsArticlesVerticalViewModel(
    Serp::ISerpManager& serpManager,
    Storage::IRepository<Models::MainViewTombstoningModel>& tombstoningRepository)
    : ListVerticalViewModel(u"NewsArticlesVerticalViewModel", serpManager, tombstoningRepository)
{
    SetTitle(Resources::MainStrings::News());
}

void NewsArticlesVerticalViewModel::AddData(const std::shared_ptr<News::NewsArticlesVerticalModel>& model)
{
    std::vector<std::shared_ptr<NewsArticleViewModel>> rows;
    rows.reserve(model->Items.size());
    // Count() does not change until AppendRange, so the rows gathered so far are added to it: with
    // 20 rows present, the third new one gets index 22.
    for (const auto& item : model->Items)
        rows.push_back(std::make_shared<NewsArticleViewModel>(
            GetItemElementId(Count() + static_cast<int>(rows.size()), QStringLiteral("Items")), item));
    AppendRange(std::move(rows));
}

NewsRubricVerticalViewModel::NewsRubricVerticalViewModel()
    : SimpleVerticalViewModel(u"NewsRubricVerticalViewModel")
{
    SetTitle(Resources::MainStrings::News());
}

void NewsRubricVerticalViewModel::AddData(std::shared_ptr<News::NewsRubricVerticalModel> model)
{
    int shown = 0;
    // `shown` counts the picture places used up in this call. A headline without a picture sets it
    // to 5, which turns pictures off for itself and the rest: with pictures on the first, second
    // and fourth headlines, the flags are true, true, false, false.
    for (const auto& rubric : model->Items) {
        if (!rubric.Image)
            shown = MaxImages;
        _items.Append(std::make_shared<NewsRubricViewModel>(
            GetItemElementId(_items.Count(), QStringLiteral("Items")), rubric, shown < MaxImages));
        ++shown;
    }
}

NewsStoryVerticalViewModel::NewsStoryVerticalViewModel()
    : SimpleVerticalViewModel(u"NewsStoryVerticalViewModel")
{
    SetTitle(Resources::MainStrings::News());
}

void NewsStoryVerticalViewModel::AddData(std::shared_ptr<News::NewsStoryVerticalModel> model)
{
    SetStoryTitle(GetValue(model->Title));
    // The list name goes into the element ids, which keeps top articles, pictures and further
    // articles apart although each list counts from 0.
    AddArticles(_topItems, QStringLiteral("TopItems"), model->TopItems);
    const auto pictures = std::min(model->Images.size(), MaxImages);
    for (std::size_t i = 0; i < pictures; ++i)
        _images.Append(std::make_shared<NewsArticleImageViewModel>(
            GetItemElementId(_images.Count(), QStringLiteral("Images")), model->Images[i]));
    AddArticles(_items, QStringLiteral("Items"), model->Items);
}

void NewsStoryVerticalViewModel::AddArticles(Mvvm::BindableCollection<NewsArticleViewModel>& list,
                                             const QString& name,
                                             const std::vector<News::NewsArticleModel>& articles)
{
    std::vector<std::shared_ptr<NewsArticleViewModel>> rows;
    rows.reserve(ShownRows(articles));
    // Articles past the ShownRows limit get no row. `list` does not grow during the loop, so
    // adding `i` to its count gives each row its final position.
    for (std::size_t i = 0; i < ShownRows(articles); ++i)
        rows.push_back(std::make_shared<NewsArticleViewModel>(
            GetItemElementId(list.Count() + static_cast<int>(i), name), articles[i]));
    list.AppendRange(std::move(rows));
}

} // namespace Tovrin::Search::App::ViewModels
