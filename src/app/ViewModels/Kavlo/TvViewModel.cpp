/*
 * Builds the TV block: a page for each rubric, holding its first programmes that are not yet due
 * to be hidden.
 */
#include "app/ViewModels/Kavlo/TvViewModel.h"

#include "base/Globalization/Culture.h"
#include "platform/async/Clock.h"

namespace Tovrin::Search::App::ViewModels {

TvEventViewModel::TvEventViewModel(const Kavlo::Models::TvEventModel& model)
    : KavloBlockViewModel(model, u"TvEventViewModel")
    , _time(model.Time)
    , _title(model.Title)
    , _channel(u" "_qs + model.Channel)
{}

TvRubricViewModel::TvRubricViewModel(const Kavlo::Models::TvRubricModel& model)
    : _title(Globalization::Culture::Current().ToUpper(model.Title))
{
    // Read once, so that all the page's programmes are measured against the same moment.
    const QDateTime now = Async::CurrentClock().UtcNow();
    std::vector<std::shared_ptr<TvEventViewModel>> items;
    for (const auto& event : model.Items) {
        // The limit counts kept programmes only: of 12 with 3 past their time, the first 7 of the
        // other 9 are shown.
        if (items.size() == MaxItemsCount)
            break;
        if (event.TimeToHide >= now)
            items.push_back(std::make_shared<TvEventViewModel>(event));
    }
    _items.AppendRange(std::move(items));
}

TvViewModel::TvViewModel(const Kavlo::Models::TvModel& model)
    : _title(model.Title)
{
    FillList(_items, model.Items,
             [](const auto& rubric) { return std::make_shared<TvRubricViewModel>(rubric); });
}

} // namespace Tovrin::Search::App::ViewModels
