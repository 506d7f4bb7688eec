/*
 * Converts a video view into a vertical of items with a next page address, and single video blocks
 * for web documents in the sites view.
 */
#include "backend/serp/Converters/VideoViewConverter.h"

namespace Tovrin::Search::Serp::Converters {

using namespace Models::Video;

std::shared_ptr<VideoVerticalModel> VideoViewConverter::Convert(const Dto::VideoView* dto) const
{
    if (!dto)
        throw ArgumentNullException("dto");
    auto model = std::make_shared<VideoVerticalModel>();
    model->Items = Each(Require(dto->items, "items"), "items", [this](const Dto::VideoCard& card) {
        return ConvertVideo(Require(card.video, "video"), true);
    });
    model->NextPageUrl = GetNextPageUrl(dto->pager);
    return model;
}

// With asBlockModel true the result is a full item of the video list. With false, as used for a
// video inside a web document, Create is skipped and just date, duration and thumb are filled.
VideoModel VideoViewConverter::ConvertVideo(const Dto::VideoBlock& block, bool asBlockModel) const
{
    VideoModel video = asBlockModel ? Create<VideoModel>(block) : VideoModel{};
    video.Date = ViewConverterBase::Convert(block.creationTime);
    video.Duration = ViewConverterBase::Convert(block.duration);
    video.Thumb = ViewConverterBase::Convert(block.thumb);
    if (asBlockModel) {
        video.Title = ViewConverterBase::Convert(block.title);
        video.VisibleUrl = ViewConverterBase::Convert(block.visibleUrl);
    }
    return video;
}

} // namespace Tovrin::Search::Serp::Converters
