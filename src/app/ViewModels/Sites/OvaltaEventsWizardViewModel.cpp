/*
 * Builds one row for each shown event and hands the finished rows to the list that QML reads.
 */
#include "app/ViewModels/Sites/OvaltaEventsWizardViewModel.h"

#include "app/ViewModels/ShownRows.h"

namespace Tovrin::Search::App::ViewModels {

// ShownRows sets both the reserved space and the loop's end: 30 events give 24 rows, 5 give 5, and
// none leaves the list empty.
OvaltaEventsWizardViewModel::OvaltaEventsWizardViewModel(
    const std::optional<QString>& parentElementId,
    std::shared_ptr<const Serp::Models::Sites::OvaltaEventsWizardModel> model)
    : SiteItemViewModel(u"OvaltaEventsWizardViewModel", parentElementId, RequireModel(model))
    , ModelOf(std::move(model))
{
    std::vector<std::shared_ptr<OvaltaEventWizardViewModel>> rows;
    rows.reserve(ShownRows(Model().Items));
    for (std::size_t i = 0; i < ShownRows(Model().Items); ++i) {
        // The events live as long as the card's model, which every row keeps.
        std::shared_ptr<const Serp::Models::Sites::OvaltaEventWizardModel> event(model, &Model().Items[i]);
        // The identifier uses the event's index in the model, which equals its row index because
        // entries are cut only from the end.
        rows.push_back(std::make_shared<OvaltaEventWizardViewModel>(
            GetItemElementId(static_cast<int>(i), QStringLiteral("Items")), std::move(event)));
    }
    _items.AppendRange(std::move(rows));
}

} // namespace Tovrin::Search::App::ViewModels
