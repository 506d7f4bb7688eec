#include "app/ViewModels/Kavlo/TransitViewModel.h"

namespace Tovrin::Search::App::ViewModels {

TransitItemViewModel::TransitItemViewModel(const Kavlo::Models::TransitItemModel& model)
    : KavloBlockViewModel(model, u"TransitItemViewModel")
    , _title(model.Title)
    , _imageUrl(model.ImageUrl)
{}

TransitViewModel::TransitViewModel(const Kavlo::Models::TransitModel& model)
    : _title(model.Title)
{
    FillList(_items, model.Items,
             [](const auto& item) { return std::make_shared<TransitItemViewModel>(item); });
}

} // namespace Tovrin::Search::App::ViewModels
