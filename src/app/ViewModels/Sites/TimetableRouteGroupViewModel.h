#pragma once

#include "app/ViewModels/Sites/TimetableRouteViewModel.h"
#include "platform/mvvm/ObjectListModel.h"

namespace Tovrin::Search::App::ViewModels {

/// One group of a timetable (a direction or a kind of transport) with its routes, the first
/// MaxShownRows of them.
class TimetableRouteGroupViewModel : public Tovrin::Search::App::ViewModels::BlockViewModelBase,
                                     public IClickable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* routes READ Routes CONSTANT)
    Q_PROPERTY(QString totalCount READ TotalCount CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* clickCommand READ ClickCommand CONSTANT)

public:
    explicit TimetableRouteGroupViewModel(Serp::Models::Sites::TimetableRouteGroupModel model);

    const Serp::Models::Sites::TimetableRouteGroupModel& Model() const { return _model; }
    const QString& Title() const { return _title; }
    Mvvm::BindableCollection<TimetableRouteViewModel>* Routes() { return &_routes; }
    const QString& TotalCount() const { return _totalCount; }
    Mvvm::Command* ClickCommand() override { return &_clickCommand; }

    /// The group's text form, as a picker shows it.
    Q_INVOKABLE QString toString() const { return _title; }

private:
    Serp::Models::Sites::TimetableRouteGroupModel _model;
    QString _title;
    Mvvm::BindableCollection<TimetableRouteViewModel> _routes;
    QString _totalCount;
    Tovrin::Common::RelayCommand _clickCommand{[this] { ReportViewAndLaunch(*this, _model); }};
};

} // namespace Tovrin::Search::App::ViewModels
