/*
 * Builds one timetable group: its title, a capped list of route rows and a caption with the total
 * number of routes. Everything is computed once in the constructor, from the group's own copy of
 * the model.
 */
#include "app/ViewModels/Sites/TimetableRouteGroupViewModel.h"

#include <memory>

#include "app/Container.h"
#include "app/PluralsFactory.h"
#include "app/Resources/SitesStrings.h"
#include "app/ViewModels/ShownRows.h"
#include "base/Globalization/Format.h"

namespace Tovrin::Search::App::ViewModels {

// The title is read from _model because the parameter has already been moved from; _model must
// therefore stay declared before _title.
TimetableRouteGroupViewModel::TimetableRouteGroupViewModel(
    Serp::Models::Sites::TimetableRouteGroupModel model)
    : BlockViewModelBase(u"TimetableRouteGroupViewModel", std::nullopt)
    , _model(std::move(model))
    , _title(GetValue(_model.Title))
{
    std::vector<std::shared_ptr<TimetableRouteViewModel>> routes;
    routes.reserve(ShownRows(_model.Routes));
    // The index becomes the row's position, which selects its background colour.
    for (std::size_t i = 0; i < ShownRows(_model.Routes); ++i)
        routes.push_back(std::make_shared<TimetableRouteViewModel>(_model.Routes[i], static_cast<int>(i)));
    _routes.AppendRange(std::move(routes));

    // The total comes from the model, not from the rows shown, so it can exceed them. Without it
    // the caption stays empty.
    if (_model.TotalCount) {
        const auto& count = _model.TotalCount->Value;
        const int number = static_cast<int>(count.ToInt64());
        const QString form = Container::Get<PluralsFactory>()->GetPlurals()->GetPluralForm(
            Resources::SitesStrings::TimetableRoutesCountFormat(), number);
        _totalCount = Globalization::Format(Globalization::Culture::Current(), form, count);
    }
}

} // namespace Tovrin::Search::App::ViewModels
