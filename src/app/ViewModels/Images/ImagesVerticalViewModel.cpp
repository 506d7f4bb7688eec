#include "app/ViewModels/Images/ImagesVerticalViewModel.h"

#include "app/Resources/MainStrings.h"

namespace Tovrin::Search::App::ViewModels {

ImagesVerticalViewModel::ImagesVerticalViewModel(
    Serp::ISerpManager& serpManager,
    Storage::IRepository<Models::MainViewTombstoningModel>& tombstoningRepository,
    Hardware::IDeviceInfoProvider& deviceInfoProvider)
    : ListVerticalViewModel(u"ImagesVerticalViewModel", serpManager, tombstoningRepository)
    , _deviceInfoProvider(deviceInfoProvider)
{
    SetTitle(Resources::MainStrings::Images());
}

void ImagesVerticalViewModel::AddData(const std::shared_ptr<Serp::Models::Images::ImagesVerticalModel>& model)
{
    const double screenWidth = _deviceInfoProvider.LogicalScreenSize().width();
    auto made = Count() + static_cast<int>(_pending.size());
    for (const auto& image : model->Items) {
        _pending.push_back(std::make_shared<ImageItemViewModel>(
            GetItemElementId(made++, QStringLiteral("Items")), image, screenWidth));
        if (_pending.size() >= RowLength)
            AppendRange(std::exchange(_pending, {}));
    }
    // No page follows to complete the row: show what there is rather than lose it.
    if (model->NextPageUrl.isEmpty() && !_pending.empty())
        AppendRange(std::exchange(_pending, {}));
}

} // namespace Tovrin::Search::App::ViewModels
