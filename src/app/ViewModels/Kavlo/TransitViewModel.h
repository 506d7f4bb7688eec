#pragma once

#include "app/ViewModels/Kavlo/KavloBlockViewModel.h"
#include "app/ViewModels/Kavlo/KavloItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// One line of the transit block (a route planner, the timetables), with its icon.
class TransitItemViewModel : public Tovrin::Search::App::ViewModels::KavloBlockViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString imageUrl READ ImageUrl CONSTANT)

public:
    explicit TransitItemViewModel(const Kavlo::Models::TransitItemModel& model);

    const QString& Title() const noexcept { return _title; }
    const QString& ImageUrl() const noexcept { return _imageUrl; }

private:
    QString _title;
    QString _imageUrl;
};

class TransitViewModel : public Tovrin::Search::App::ViewModels::KavloItemViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ Items CONSTANT)

public:
    explicit TransitViewModel(const Kavlo::Models::TransitModel& model);

    const QString& Title() const noexcept { return _title; }
    Mvvm::BindableCollection<TransitItemViewModel>* Items() { return &_items; }

private:
    QString _title;
    Mvvm::BindableCollection<TransitItemViewModel> _items;
};

} // namespace Tovrin::Search::App::ViewModels
