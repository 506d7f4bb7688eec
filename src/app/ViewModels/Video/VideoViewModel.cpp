/*
 * Prepares the texts of one video row while it is constructed, reading them from the copy of the
 * model that the row keeps. The date is judged against the clock at that moment, so a row built
 * before midnight keeps its "today" text afterwards.
 */
#include "app/ViewModels/Video/VideoViewModel.h"

#include "app/Resources/VideoStrings.h"
#include "base/Globalization/Format.h"
#include "platform/async/Clock.h"

namespace Tovrin::Search::App::ViewModels {

using Globalization::Culture;
using Globalization::Format;
using Resources::VideoStrings;

// _model is declared before the texts and is therefore initialised first. The texts must read
// _model and not the parameter, which has been moved from by then.
VideoViewModel::VideoViewModel(const std::optional<QString>& parentElementId,
                               Serp::Models::Video::VideoModel model)
    : BlockViewModelBase(u"VideoViewModel", parentElementId)
    , _model(std::move(model))
    , _title(GetValue(_model.Title))
    , _date(RelativeDate(GetValue(_model.Date), VideoStrings::TodayDateFormat(),
                         VideoStrings::YesterdayDateFormat(), VideoStrings::DateFormat()))
    , _duration(DurationText(GetValue(_model.Duration)))
    , _thumbUrl(GetImageUrl(_model.Thumb))
    , _visibleUrl(GetValue(_model.VisibleUrl))
{}

QString VideoViewModel::RelativeDate(const std::optional<QDateTime>& date, const QString& todayFormat,
                                     const QString& yesterdayFormat, const QString& dateFormat)
{
    if (!date || !date->isValid())
        return QStringLiteral("");
    // Both days are taken in local time, since a UTC date can fall on another local day: 22:30 UTC
    // is already 00:30 of the next day at UTC+2.
    const QDateTime local = date->toLocalTime();
    const QDate today = Async::CurrentClock().UtcNow().toLocalTime().date();
    const QDate day = local.date();
    // Calendar days count, not elapsed hours: at 00:10 a video from 23:50 is yesterday's. A future
    // day takes the general format.
    const QString& format = day == today               ? todayFormat
                            : day == today.addDays(-1) ? yesterdayFormat
                                                       : dateFormat;
    return Format(Culture::Current(), format, local);
}

QString VideoViewModel::DurationText(std::optional<std::chrono::seconds> duration)
{
    if (!duration)
        return {};
    if (duration->count() <= 0)
        return QStringLiteral("");
    const auto total = duration->count();
    // Whole hours, days included: a video of 25 hours shows 25, not 1.
    const std::int64_t hours = total / 3600;
    // Minutes and seconds are what remains after the larger unit: 3725 seconds give 1, 2 and 5,
    // while 125 seconds leave hours at 0 and take the short format with 2 and 5.
    const std::int64_t minutes = (total / 60) % 60;
    const std::int64_t seconds = total % 60;
    if (hours != 0)
        return Format(Culture::Current(), VideoStrings::LongDurationFormat(), hours, minutes, seconds);
    return Format(Culture::Current(), VideoStrings::ShortDurationFormat(), minutes, seconds);
}

} // namespace Tovrin::Search::App::ViewModels
