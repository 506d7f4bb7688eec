#pragma once

#include <memory>

#include "backend/serp/Converters/ViewConverterBase.h"
#include "backend/serp/Dto/VideoView.h"
#include "backend/serp/Models/Video/VideoVerticalModel.h"

namespace Tovrin::Search::Serp::Converters {

class VideoViewConverter : public ViewConverterBase
{
public:
    using ViewConverterBase::ViewConverterBase;
    /// A missing `items` list or a null card fails the view.
    std::shared_ptr<Models::Video::VideoVerticalModel> Convert(const Dto::VideoView* dto) const;
    /// The video of a block; the snippet video of a web result leaves out the block-model members.
    Models::Video::VideoModel ConvertVideo(const Dto::VideoBlock& block, bool asBlockModel) const;
};

} // namespace Tovrin::Search::Serp::Converters
