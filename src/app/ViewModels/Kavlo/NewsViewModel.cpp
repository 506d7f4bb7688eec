/*
 * Builds the news block as a list of rubrics, each with numbered, tappable lines. The numbers and
 * the upper-case titles are made once, here, in the current culture for the titles.
 */
#include "app/ViewModels/Kavlo/NewsViewModel.h"

#include "base/Globalization/Culture.h"

namespace Tovrin::Search::App::ViewModels {

NewsItemViewModel::NewsItemViewModel(const Kavlo::Models::NewsItemModel& model, int index)
    : KavloBlockViewModel(model, u"NewsItemViewModel")
    , _text(model.Text)
    , _index(u"%1."_qs.arg(index))
{}

NewsGroupViewModel::NewsGroupViewModel(const Kavlo::Models::NewsRubricModel& model,
                                       const std::optional<Kavlo::Models::NewsItemModel>& specialItem)
    : _title(Globalization::Culture::Current().ToUpper(model.Title))
{
    // The special item gets the index 0 and so the label "0.", while the ordinary lines count from
    // 1: two lines are labelled "1." and "2.".
    if (specialItem)
        _specialItem = std::make_shared<NewsItemViewModel>(*specialItem, 0);
    std::vector<std::shared_ptr<NewsItemViewModel>> items;
    items.reserve(model.Items.size());
    int index = 0;
    for (const auto& line : model.Items)
        items.push_back(std::make_shared<NewsItemViewModel>(line, ++index));
    _items.AppendRange(std::move(items));
}

NewsViewModel::NewsViewModel(const Kavlo::Models::NewsModel& model)
{
    std::vector<std::shared_ptr<NewsGroupViewModel>> groups;
    groups.reserve(model.Items.size());
    // groups is still empty while the first rubric is being built, so that one alone receives the
    // special item.
    for (const auto& rubric : model.Items)
        groups.push_back(std::make_shared<NewsGroupViewModel>(
            rubric, groups.empty() ? model.SpecialItem : std::optional<Kavlo::Models::NewsItemModel>()));
    _items.AppendRange(std::move(groups));
}

} // namespace Tovrin::Search::App::ViewModels
