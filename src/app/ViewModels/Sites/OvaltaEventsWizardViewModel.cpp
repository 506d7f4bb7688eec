#include "app/ViewModels/Sites/OvaltaEventsWizardViewModel.h"

namespace Tovrin::Search::App::ViewModels {

OvaltaEventsWizardViewModel::OvaltaEventsWizardViewModel(
    std::optional<QString> parentElementId,
    std::shared_ptr<const Serp::Models::Sites::OvaltaEventsWizardModel> model)
    : SiteItemViewModel(u"OvaltaEventsWizardViewModel", std::move(parentElementId), RequireModel(model))
    , ModelOf(model)
{
    std::vector<std::shared_ptr<OvaltaEventWizardViewModel>> rows;
    rows.reserve(Model().Items.size());
    for (std::size_t i = 0; i < Model().Items.size(); ++i) {
        // The events live as long as the card's model, which every row keeps.
        std::shared_ptr<const Serp::Models::Sites::OvaltaEventWizardModel> event(model, &Model().Items[i]);
        rows.push_back(std::make_shared<OvaltaEventWizardViewModel>(
            GetItemElementId(static_cast<int>(i), QStringLiteral("Items")), std::move(event)));
    }
    _items.AppendRange(std::move(rows));
}

} // namespace Tovrin::Search::App::ViewModels
