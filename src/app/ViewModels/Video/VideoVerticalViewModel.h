/*
 * Binds the general list view model to the video answer and its row type; turning an answer into
 * rows is the step this class supplies itself.
 */
#pragma once

#include "app/ViewModels/ListVerticalViewModel.h"
#include "app/ViewModels/Video/VideoViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// The video tab: one row per video, page after page (Video.Items[n]).
class VideoVerticalViewModel
    : public ListVerticalViewModel<Serp::Models::Video::VideoVerticalModel, VideoViewModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    VideoVerticalViewModel(Serp::ISerpManager& serpManager,
                           Storage::IRepository<Models::MainViewTombstoningModel>& tombstoningRepository);

protected:
    // Adds to the rows already present and does not replace them. The model must not be null.
    void AddData(const std::shared_ptr<Serp::Models::Video::VideoVerticalModel>& model) override;
};

} // namespace Tovrin::Search::App::ViewModels
