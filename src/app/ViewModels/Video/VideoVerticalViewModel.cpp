/*
 * Turns each answer with videos into rows and appends them to the list, with element ids that
 * continue the count of the rows already there.
 */
#include "app/ViewModels/Video/VideoVerticalViewModel.h"

#include "app/Resources/MainStrings.h"

namespace Tovrin::Search::App::ViewModels {

VideoVerticalViewModel::VideoVerticalViewModel(
    Serp::ISerpManager& serpManager,
    Storage::IRepository<Models::MainViewTombstoningModel>& tombstoningRepository)
    : ListVerticalViewModel(u"VideoVerticalViewModel", serpManager, tombstoningRepository)
{
    SetTitle(Resources::MainStrings::Video());
}

void VideoVerticalViewModel::AddData(const std::shared_ptr<Serp::Models::Video::VideoVerticalModel>& model)
{
    std::vector<std::shared_ptr<VideoViewModel>> rows;
    rows.reserve(model->Items.size());
    // The rows join the list only after the loop, so rows.size() supplies the offset within this
    // batch: with Count() at 10, the third item gets index 12.
    for (const auto& item : model->Items)
        rows.push_back(std::make_shared<VideoViewModel>(
            GetItemElementId(Count() + static_cast<int>(rows.size()), QStringLiteral("Items")), item));
    AppendRange(std::move(rows));
}

} // namespace Tovrin::Search::App::ViewModels
