#pragma once

#include <vector>

#include "app/ViewModels/Images/ImageItemViewModel.h"
#include "app/ViewModels/ListVerticalViewModel.h"
#include "base/Hardware/IDeviceInfoProvider.h"

namespace Tovrin::Search::App::ViewModels {

/// The images tab: a grid of thumbnails that fills in whole rows of three. Up to two thumbnails
/// of a page wait for the next page to complete their row; the last page shows them all.
class ImagesVerticalViewModel
    : public ListVerticalViewModel<Serp::Models::Images::ImagesVerticalModel, ImageItemViewModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    static constexpr std::size_t RowLength = 3;

    ImagesVerticalViewModel(Serp::ISerpManager& serpManager,
                            Storage::IRepository<Models::MainViewTombstoningModel>& tombstoningRepository,
                            Hardware::IDeviceInfoProvider& deviceInfoProvider);

    /// Thumbnails made but not shown yet.
    const std::vector<std::shared_ptr<ImageItemViewModel>>& Pending() const noexcept { return _pending; }

protected:
    void AddData(const std::shared_ptr<Serp::Models::Images::ImagesVerticalModel>& model) override;

private:
    Hardware::IDeviceInfoProvider& _deviceInfoProvider;
    std::vector<std::shared_ptr<ImageItemViewModel>> _pending;
};

} // namespace Tovrin::Search::App::ViewModels
