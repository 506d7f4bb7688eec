/*
 * Turns a weather answer into the current weather and a list of forecast days. AddData groups the
 * forecast parts by date in one pass and hands each group to BuildDay, which writes the date line,
 * picks the parts through WeatherUtils::IsActual and wraps them in view models. These carry
 * finished texts and addresses, so they do not follow a later change of clock, theme or culture.
 */
#include "app/ViewModels/Weather/WeatherVerticalViewModel.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "app/Resources/MainStrings.h"
#include "app/Resources/WeatherStrings.h"
#include "app/ThemeUtils.h"
#include "app/ViewModels/Weather/WeatherUtils.h"
#include "base/Globalization/Culture.h"
#include "base/Globalization/Format.h"
#include "platform/async/Clock.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

using Common::Models::WeatherDayPartType;
using Resources::WeatherStrings;
using Serp::Models::Weather::WeatherDayPartModel;

// Full and short forms of day and night share a caption. A value outside the enumerators gives
// none, which BuildDay turns into an empty text.
std::optional<QString> Caption(WeatherDayPartType type)
{
    switch (type) {
    case WeatherDayPartType::Morning:
        return WeatherStrings::AtMorning();
    case WeatherDayPartType::Day:
    case WeatherDayPartType::DayShort:
        return WeatherStrings::AtDay();
    case WeatherDayPartType::Evening:
        return WeatherStrings::AtEvening();
    case WeatherDayPartType::Night:
    case WeatherDayPartType::NightShort:
        return WeatherStrings::AtNight();
    }
    return std::nullopt;
}

/// A part's date; a part without one cannot be placed on a day.
std::optional<QDateTime> DateOf(const WeatherDayPartModel& part)
{
    // An invalid date is treated like a missing one, so AddData can compare what it gets and use
    // it as a map key.
    auto date = BlockViewModelBase::GetValue(part.Date);
    if (date && !date->isValid())
        return std::nullopt;
    return date;
}

} // namespace

CurrentWeatherViewModel::CurrentWeatherViewModel(QString city, QString temperature, QString imageUrl)
    : _city(std::move(city))
    , _temperature(std::move(temperature))
    , _imageUrl(std::move(imageUrl))
{}

WeatherDayPartViewModel::WeatherDayPartViewModel(QString dayPart, QString imageUrl, QString temperature)
    : _dayPart(std::move(dayPart))
    , _imageUrl(std::move(imageUrl))
    , _temperature(std::move(temperature))
{}

WeatherDayViewModel::WeatherDayViewModel(std::optional<QString> date, QColor backgroundColor,
                                         std::vector<std::shared_ptr<WeatherDayPartViewModel>> parts)
    : _date(std::move(date))
    , _backgroundColor(backgroundColor)
{
    _parts.AppendRange(std::move(parts));
}

WeatherVerticalViewModel::WeatherVerticalViewModel()
    : SimpleVerticalViewModel(u"WeatherVerticalViewModel")
{
    SetTitle(Resources::MainStrings::Weather());
}

QString WeatherVerticalViewModel::GetTemperatureText(
    const std::optional<Serp::Models::QuantityCellModel>& temperature)
{
    // The conversion to an integer also drops the sign of small negative values: -3.9 gives -3,
    // and -0.4 gives 0 rather than "-0".
    const auto degrees = GetValue(temperature).value_or(Globalization::Decimal{}).Truncated().ToInt64();
    return Globalization::Format(Globalization::Culture::Current(), WeatherStrings::TemperatureFormat(),
                                 degrees);
}

void WeatherVerticalViewModel::AddData(std::shared_ptr<Serp::Models::Weather::WeatherVerticalModel> model)
{
    // The new object is stored before the signal goes out, because a binding that reacts to it
    // reads the pointer at once. This also gives up the previous object, so a raw pointer from
    // CurrentWeatherObject() must not be kept across answers.
    _currentWeather = std::make_shared<CurrentWeatherViewModel>(
        GetValue(model->City), GetTemperatureText(model->Temperature),
        WeatherUtils::GetImageUrl(GetValue(model->Image)));
    emit currentWeatherChanged();

    // Local midnight as the lower bound lets parts from any hour of today pass, also those already
    // over; BuildDay sorts these out later.
    const QDateTime today = Async::CurrentClock().UtcNow().toLocalTime().date().startOfDay();
    // The days in the order in which they first appear, each with its parts, in one pass.
    std::vector<std::pair<QDateTime, std::vector<const Serp::Models::Weather::WeatherDayPartModel*>>> dates;
    // Gives the index of a date in dates. An index stays right when the vector grows, where a
    // reference to an element could be left dangling. The key is the full date and time, so parts
    // are grouped into one day when these values are equal.
    std::map<QDateTime, std::size_t> dayOf;
    for (const auto& part : model->Forecast) {
        const auto date = DateOf(part);
        if (!date || *date < today)
            continue;
        // With MaxDays days collected, a part with a new date is skipped, but a later part of a
        // known day still joins it. That is why the loop goes on instead of stopping.
        if (dates.size() == MaxDays && !dayOf.contains(*date))
            continue;
        // dates.size() is read before the day is added, so it is the index the day is about to
        // get. For a known date try_emplace changes nothing and returns the existing entry. Parts
        // dated 10th, 11th, 10th thus give day 0 two parts and day 1 one.
        const auto [at, added] = dayOf.try_emplace(*date, dates.size());
        if (added)
            dates.emplace_back(*date, std::vector<const Serp::Models::Weather::WeatherDayPartModel*>{});
        // Points into model->Forecast, which stays alive until AddData returns. BuildDay passes on
        // texts made from the parts, not these pointers.
        dates[at->second].second.push_back(&part);
    }
    std::vector<std::shared_ptr<WeatherDayViewModel>> days;
    days.reserve(dates.size());
    for (std::size_t i = 0; i < dates.size(); ++i)
        days.push_back(BuildDay(dates[i].first, dates[i].second, static_cast<int>(i)));
    _forecast.AppendRange(std::move(days));
}

// Expects at least one part, which AddData ensures by creating a day only together with its first
// part. The position serves only to choose the background colour.
std::shared_ptr<WeatherDayViewModel> WeatherVerticalViewModel::BuildDay(
    const QDateTime& date, const std::vector<const Serp::Models::Weather::WeatherDayPartModel*>& dayParts,
    int position) const
{
    const QDate today = Async::CurrentClock().UtcNow().toLocalTime().date();
    const QDateTime midnight = date.date().startOfDay();
    // Left unset for today, which makes DateVisibility() false. On the 10th, the 11th takes the
    // tomorrow format and the 12th the general one.
    std::optional<QString> dateText;
    if (date.date() == today.addDays(1))
        dateText = Globalization::Format(Globalization::Culture::Current(),
                                         WeatherStrings::TomorrowDateFormat(), midnight);
    else if (date.date() != today)
        dateText =
            Globalization::Format(Globalization::Culture::Current(), WeatherStrings::DateFormat(), midnight);
    // The date heads its day: it begins with a capital also where day names are written small.
    if (dateText && !dateText->isEmpty())
        (*dateText)[0] = dateText->at(0).toUpper();

    // Both lists keep the order of the answer. If no part is relevant, all candidates are used
    // instead, so that the day does not appear without parts.
    std::vector<const WeatherDayPartModel*> candidates;
    std::vector<const WeatherDayPartModel*> relevant;
    for (const auto* part : dayParts) {
        candidates.push_back(part);
        if (WeatherUtils::IsActual(part->Type, date))
            relevant.push_back(part);
    }
    std::vector<std::shared_ptr<WeatherDayPartViewModel>> parts;
    // The cap comes after the choice, so parts that were filtered out use up no places: with 8
    // parts of which 7 are relevant, the first 6 relevant ones are shown. Both vectors are lvalues
    // of one type, so the view refers to the chosen one without copying it.
    for (const auto* part : (relevant.empty() ? candidates : relevant) | std::views::take(MaxDayParts))
        parts.push_back(std::make_shared<WeatherDayPartViewModel>(
            Caption(part->Type).value_or(QString()), WeatherUtils::GetImageUrl(GetValue(part->Image)),
            GetTemperatureText(part->Temperature)));
    return std::make_shared<WeatherDayViewModel>(std::move(dateText),
                                                 ThemeUtils::GetBackgroundColor(position), std::move(parts));
}

} // namespace Tovrin::Search::App::ViewModels
