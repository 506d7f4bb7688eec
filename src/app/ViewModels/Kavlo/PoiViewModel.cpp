/*
 * Copies the places block's texts, sets the height of its picture, and makes a view model for each
 * kind of place.
 */
#include "app/ViewModels/Kavlo/PoiViewModel.h"

#include <cmath>

#include "app/Container.h"
#include "base/Hardware/IDeviceInfoProvider.h"

namespace Tovrin::Search::App::ViewModels {

// The width is read once, so the height stays as built. In the default rounding mode 202.5 gives
// 202 and 203.5 gives 204.
PoiViewModel::PoiViewModel(const Kavlo::Models::PoiModel& model)
    : _title(model.Title)
    , _address(model.Address)
    , _imageUrl(model.ImageUrl)
    // Rounded half to even, as the layout of the other blocks is.
    , _height(static_cast<std::int32_t>(
          std::nearbyint(Container::Get<Hardware::IDeviceInfoProvider>()->LogicalScreenSize().width() *
                         Kavlo::Models::PoiModel::HeightFactor)))
{
    FillList(_items, model.Items,
             [](const auto& rubric) { return std::make_shared<PoiRubricViewModel>(rubric); });
}

} // namespace Tovrin::Search::App::ViewModels
