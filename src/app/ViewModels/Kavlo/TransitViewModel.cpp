/*
 * Copies the transit block's title and makes an entry view model for each of its lines.
 */
#include "app/ViewModels/Kavlo/TransitViewModel.h"

namespace Tovrin::Search::App::ViewModels {

TransitViewModel::TransitViewModel(const Kavlo::Models::TransitModel& model)
    : _title(model.Title)
{
    FillList(_items, model.Items,
             [](const auto& item) { return std::make_shared<TransitItemViewModel>(item); });
}

} // namespace Tovrin::Search::App::ViewModels
