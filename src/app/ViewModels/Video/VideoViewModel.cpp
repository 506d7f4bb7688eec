#include "app/ViewModels/Video/VideoViewModel.h"

#include "base/Globalization/Format.h"
#include "base/Globalization/ResourceLoader.h"
#include "platform/async/Clock.h"

namespace Tovrin::Search::App::ViewModels {

using Globalization::Culture;
using Globalization::Format;
using Globalization::ResourceLoader;

VideoViewModel::VideoViewModel(std::optional<QString> parentElementId, Serp::Models::Video::VideoModel model)
    : BlockViewModelBase(u"VideoViewModel", std::move(parentElementId))
    , _model(std::move(model))
    , _title(GetValue(_model.Title))
    , _date(RelativeDate(GetValue(_model.Date), u"Video"))
    , _duration(DurationText(GetValue(_model.Duration)))
    , _thumbUrl(GetImageUrl(_model.Thumb))
    , _visibleUrl(GetValue(_model.VisibleUrl))
{}

QString VideoViewModel::RelativeDate(const std::optional<QDateTime>& date, QStringView map)
{
    if (!date || !date->isValid())
        return QStringLiteral("");
    const QDate today = Async::CurrentClock().UtcNow().toLocalTime().date();
    const QDate day = date->date();
    const QStringView key = day == today               ? u"TodayDateFormat"
                            : day == today.addDays(-1) ? u"YesterdayDateFormat"
                                                       : u"DateFormat";
    return Format(Culture::Current(), ResourceLoader::GetString(map, key), *date);
}

QString VideoViewModel::DurationText(std::optional<std::chrono::seconds> duration)
{
    if (!duration)
        return {};
    if (duration->count() <= 0)
        return QStringLiteral("");
    const auto total = duration->count();
    const std::int64_t hours = (total / 3600) % 24;
    const std::int64_t minutes = (total / 60) % 60;
    const std::int64_t seconds = total % 60;
    if (hours != 0)
        return Format(Culture::Current(), ResourceLoader::GetString(u"Video", u"LongDurationFormat"), hours,
                      minutes, seconds);
    return Format(Culture::Current(), ResourceLoader::GetString(u"Video", u"ShortDurationFormat"), minutes,
                  seconds);
}

} // namespace Tovrin::Search::App::ViewModels
