#pragma once

#include "app/ViewModels/BlockViewModelBase.h"
#include "app/ViewModels/IClickable.h"
#include "backend/serp/Models/Images/ImagesVerticalModel.h"
#include "base/Common/RelayCommand.h"

namespace Tovrin::Search::App::ViewModels {

/// One square thumbnail of the images tab, three to a row; a tap opens the image page on it.
class ImageItemViewModel : public Tovrin::Search::App::ViewModels::BlockViewModelBase, public IClickable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString thumbUrl READ ThumbUrl CONSTANT)
    Q_PROPERTY(int thumbWidth READ ThumbWidth CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* clickCommand READ ClickCommand CONSTANT)

public:
    /// The margin of the page on either side, the same as the rows of the sites tab.
    static constexpr double PageMargin = 10;
    static constexpr int MaxThumbWidth = 150;

    /// `screenWidth` is the logical width of the screen, in view pixels.
    ImageItemViewModel(const std::optional<QString>& parentElementId, Serp::Models::Images::ImageModel model,
                       double screenWidth);

    const Serp::Models::Images::ImageModel& Model() const noexcept { return _model; }
    const QString& ThumbUrl() const noexcept { return _thumbUrl; }
    int ThumbWidth() const noexcept { return _thumbWidth; }
    Mvvm::Command* ClickCommand() override { return &_clickCommand; }

    /// Three thumbnails and their gaps across the screen between the page margins, 150 at most.
    static int ThumbWidthFor(double screenWidth);

private:
    Serp::Models::Images::ImageModel _model;
    QString _thumbUrl;
    int _thumbWidth;
    Tovrin::Common::RelayCommand _clickCommand;
};

} // namespace Tovrin::Search::App::ViewModels
