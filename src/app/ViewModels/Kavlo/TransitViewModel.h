/*
 * Shows the transit block in QML as a title over a list of entries. The entries take all their
 * content from the shared entry base, and the block owns them through its list.
 */
#pragma once

#include "app/ViewModels/Kavlo/KavloEntryViewModel.h"
#include "app/ViewModels/Kavlo/KavloItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// One line of the transit block (a route planner, the timetables), with its icon.
class TransitItemViewModel : public Tovrin::Search::App::ViewModels::KavloEntryViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    // The name handed to the base is the class's own, written out by hand, so a rename of the
    // class has to change it too.
    explicit TransitItemViewModel(const Kavlo::Models::TransitItemModel& model)
        : KavloEntryViewModel(model, u"TransitItemViewModel")
    {}
};

// The block itself; its title is fixed at construction.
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
