/*
 * Prepares the display texts of one timetable route in the constructor. Optional parts that are
 * absent leave their text empty, and the visibility getters for subtitle, duration and stops
 * derive from that emptiness. DurationText splits a duration into units and joins the non-zero
 * ones through AppendPart.
 */
#include "app/ViewModels/Sites/TimetableRouteViewModel.h"

#include "app/Resources/SitesStrings.h"
#include "app/ThemeUtils.h"
#include "base/Globalization/Format.h"

namespace Tovrin::Search::App::ViewModels {

using Globalization::Culture;
using Globalization::Format;

namespace {

// Trims what is already there and puts exactly one space before the new part, so spaces around the
// earlier text do not add up. The first part gets no leading space.
void AppendPart(QString& text, const QString& format, std::int64_t value)
{
    const QString part = Format(Culture::Invariant(), format, value);
    const QString previous = text.trimmed();
    text = previous.isEmpty() ? part : previous + u' ' + part;
}

} // namespace

TimetableRouteViewModel::TimetableRouteViewModel(Serp::Models::Sites::TimetableRouteModel model, int position)
    : BlockViewModelBase(u"TimetableRouteViewModel", std::nullopt)
    , _model(std::move(model))
    , _position(position)
    , _backgroundColor(ThemeUtils::GetBackgroundColor(position))
{
    const QString number = GetValue(_model.Number);
    // A route number takes the title's place and moves the name to the subtitle. Without a number
    // the name is the title and the subtitle stays empty, hence hidden.
    if (number.isEmpty()) {
        _title = GetValue(_model.Title);
    } else {
        _title = number;
        _subtitle = GetValue(_model.Title);
    }
    // Both ends are needed: a route with only a departure or only an arrival shows no time.
    if (_model.DepartureTime && _model.ArrivalTime)
        _time = Format(Culture::Current(), u"{0:t} \u2014 {1:t}", _model.DepartureTime->Value,
                       _model.ArrivalTime->Value);
    // Under a minute there is no duration to show: the row leaves it out rather than showing
    // the caption alone.
    if (_model.Duration)
        if (const QString text = DurationText(_model.Duration->Value); !text.isEmpty())
            _duration = Format(Culture::Current(), Resources::SitesStrings::TimetableDurationFormat(), text);
    if (const QString stops = GetValue(_model.Stops); !stops.isEmpty())
        _stops = Format(Culture::Current(), Resources::SitesStrings::TimetableStopsFormat(), stops);
    _price = GetValue(_model.Price);
    _timeLeft = GetValue(_model.TimeLeft);
}

QString TimetableRouteViewModel::DurationText(std::chrono::seconds duration)
{
    // Each cast truncates and the remainder goes to the next unit: 93780 seconds give 1 day, 2
    // hours and 3 minutes.
    const auto days = std::chrono::duration_cast<std::chrono::days>(duration);
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(duration - days);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(duration - days - hours);
    QString text;
    if (days.count() > 0)
        AppendPart(text, Resources::SitesStrings::TimetableDurationDaysFormat(), days.count());
    if (hours.count() > 0)
        AppendPart(text, Resources::SitesStrings::TimetableDurationHoursFormat(), hours.count());
    // With 1 day, 2 hours and 3 minutes the minutes are dropped, but 88200 seconds, 1 day and 30
    // minutes, keep them because the hours are zero.
    if (minutes.count() > 0 && !(days.count() > 0 && hours.count() > 0))
        AppendPart(text, Resources::SitesStrings::TimetableDurationMinutesFormat(), minutes.count());
    return text;
}

} // namespace Tovrin::Search::App::ViewModels
