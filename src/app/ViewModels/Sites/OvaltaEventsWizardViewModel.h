#pragma once

#include "app/ViewModels/Sites/OvaltaEventWizardViewModel.h"
#include "platform/mvvm/ObjectListModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A list of events, each a tappable row of its own (Items[i] below the card's identifier), the
/// first MaxShownRows of them.
class OvaltaEventsWizardViewModel : public Tovrin::Search::App::ViewModels::SiteItemViewModel,
                                    public ModelOf<Serp::Models::Sites::OvaltaEventsWizardModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ Items CONSTANT)

public:
    OvaltaEventsWizardViewModel(const std::optional<QString>& parentElementId,
                                std::shared_ptr<const Serp::Models::Sites::OvaltaEventsWizardModel> model);

    Mvvm::BindableCollection<OvaltaEventWizardViewModel>* Items() { return &_items; }

private:
    Mvvm::BindableCollection<OvaltaEventWizardViewModel> _items;
};

} // namespace Tovrin::Search::App::ViewModels
