/*
 * Builds the group view models of a timetable card and tracks which one is selected. The
 * constructor picks the initial group; later changes by pointer or by index both go through
 * SetSelectedRouteGroup, which notifies.
 */
#include "app/ViewModels/Sites/TimetableWizardViewModel.h"

namespace Tovrin::Search::App::ViewModels {

TimetableWizardViewModel::TimetableWizardViewModel(
    const std::optional<QString>& parentElementId,
    std::shared_ptr<const Serp::Models::Sites::TimetableWizardModel> model)
    : SiteItemViewModel(u"TimetableWizardViewModel", parentElementId, RequireModel(model))
    , ModelOf(std::move(model))
{
    std::vector<std::shared_ptr<TimetableRouteGroupViewModel>> groups;
    groups.reserve(Model().RouteGroups.size());
    TimetableRouteGroupViewModel* selected = nullptr;
    for (const auto& group : Model().RouteGroups) {
        groups.push_back(std::make_shared<TimetableRouteGroupViewModel>(group));
        // The first group with the default title wins when titles repeat; if none matches, the
        // first group is used, and with no groups the selection stays null.
        if (!selected && groups.back()->Title() == Model().DefaultRouteGroup)
            selected = groups.back().get();
    }
    if (!selected && !groups.empty())
        selected = groups.front().get();
    // Moving the shared pointers does not move the groups, so the raw selected pointer stays valid
    // while the collection holds them.
    _routeGroups.AppendRange(std::move(groups));
    _selectedRouteGroup = selected;
}

void TimetableWizardViewModel::SetSelectedRouteGroup(TimetableRouteGroupViewModel* group)
{
    // Null passes this check and clears the selection.
    if (group && _routeGroups.IndexOf(group) < 0)
        return;
    SetProperty(_selectedRouteGroup, group, &TimetableWizardViewModel::selectedRouteGroupChanged);
}

void TimetableWizardViewModel::SetSelectedRouteGroupIndex(int index)
{
    // An out-of-range index, such as a picker's -1, leaves the selection as it is.
    if (index >= 0 && index < _routeGroups.Count())
        SetSelectedRouteGroup(&_routeGroups[index]);
}

} // namespace Tovrin::Search::App::ViewModels
