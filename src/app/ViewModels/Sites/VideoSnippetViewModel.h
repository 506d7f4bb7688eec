#pragma once

#include "app/ViewModels/Video/VideoViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A web document that is a video: its title and address, and the video's date, thumbnail and
/// length.
class VideoSnippetViewModel : public Tovrin::Search::App::ViewModels::SiteItemViewModel,
                              public ModelOf<Serp::Models::Sites::WebDocumentModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(Tovrin::Search::App::ViewModels::VideoViewModel* video READ Video CONSTANT)

public:
    VideoSnippetViewModel(const std::optional<QString>& parentElementId,
                          std::shared_ptr<const Serp::Models::Sites::WebDocumentModel> model)
        : SiteItemViewModel(u"VideoSnippetViewModel", parentElementId, RequireModel(model))
        , ModelOf(std::move(model))
    {
        if (const auto& video = Model().Video)
            _video = std::make_unique<VideoViewModel>(ElementId(), *video);
    }

    /// Null when the document carries no video.
    VideoViewModel* Video() const { return _video.get(); }

private:
    std::unique_ptr<VideoViewModel> _video;
};

} // namespace Tovrin::Search::App::ViewModels
