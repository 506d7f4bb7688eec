#include "app/ViewModels/Images/ImageItemViewModel.h"

#include <algorithm>
#include <cmath>

#include "app/Container.h"
#include "app/ViewModels/Images/ImagesViewModel.h"
#include "platform/mvvm/NavigationService.h"

namespace Tovrin::Search::App::ViewModels {

ImageItemViewModel::ImageItemViewModel(const std::optional<QString>& parentElementId,
                                       Serp::Models::Images::ImageModel model, double screenWidth)
    : BlockViewModelBase(u"ImageItemViewModel", parentElementId)
    , _model(std::move(model))
    , _thumbUrl(GetImageUrl(_model.Thumb))
    , _thumbWidth(ThumbWidthFor(screenWidth))
    , _clickCommand(
          [this] { Container::Get<Mvvm::NavigationService>()->NavigateTo<ImagesViewModel>(_thumbUrl); })
{}

int ImageItemViewModel::ThumbWidthFor(double screenWidth)
{
    const double width = std::trunc((screenWidth - 2 * PageMargin) / 3 - 2);
    return static_cast<int>(std::clamp(width, 0.0, static_cast<double>(MaxThumbWidth)));
}

} // namespace Tovrin::Search::App::ViewModels
