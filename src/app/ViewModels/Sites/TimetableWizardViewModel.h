#pragma once

#include "app/ViewModels/Sites/TimetableRouteGroupViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A public-transport timetable: its route groups, a picker when there are two or more, and
/// the routes of the selected group.
class TimetableWizardViewModel : public Tovrin::Search::App::ViewModels::SiteItemViewModel,
                                 public ModelOf<Serp::Models::Sites::TimetableWizardModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* routeGroups READ RouteGroups CONSTANT)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::TimetableRouteGroupViewModel* selectedRouteGroup READ
                   SelectedRouteGroup WRITE SetSelectedRouteGroup NOTIFY selectedRouteGroupChanged)
    Q_PROPERTY(int selectedRouteGroupIndex READ SelectedRouteGroupIndex WRITE SetSelectedRouteGroupIndex
                   NOTIFY selectedRouteGroupChanged)
    Q_PROPERTY(bool selectorVisibility READ SelectorVisibility CONSTANT)

public:
    TimetableWizardViewModel(const std::optional<QString>& parentElementId,
                             std::shared_ptr<const Serp::Models::Sites::TimetableWizardModel> model);

    Mvvm::BindableCollection<TimetableRouteGroupViewModel>* RouteGroups() { return &_routeGroups; }
    TimetableRouteGroupViewModel* SelectedRouteGroup() const { return _selectedRouteGroup; }
    /// Only a group of this card can be selected; any other value is ignored.
    void SetSelectedRouteGroup(TimetableRouteGroupViewModel* group);
    /// The selected group's place in RouteGroups, -1 for none; for pickers.
    int SelectedRouteGroupIndex() const { return _routeGroups.IndexOf(_selectedRouteGroup); }
    void SetSelectedRouteGroupIndex(int index);
    bool SelectorVisibility() const { return _routeGroups.Count() >= 2; }

signals:
    void selectedRouteGroupChanged();

private:
    Mvvm::BindableCollection<TimetableRouteGroupViewModel> _routeGroups;
    TimetableRouteGroupViewModel* _selectedRouteGroup = nullptr;
};

} // namespace Tovrin::Search::App::ViewModels
