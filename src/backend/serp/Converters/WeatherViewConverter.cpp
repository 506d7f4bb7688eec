/*
 * Builds the weather vertical from a weather view. Convert checks the parts it needs, fills in the
 * current conditions and sends each forecast block through ConvertDayPart, keeping their order.
 * The model is returned only at the end, so a missing part or an unknown day part throws and the
 * caller gets no half-filled forecast.
 */
#include "backend/serp/Converters/WeatherViewConverter.h"

#include <array>
#include <utility>

namespace Tovrin::Search::Serp::Converters {

using namespace Models::Weather;

namespace {

WeatherDayPartType DayPartOf(const QString& text)
{
    // The whole text must match, case included: "day_short" is not taken for "day", and "Day"
    // throws.
    static constexpr std::array<std::pair<std::u16string_view, WeatherDayPartType>, 6> parts{{
        {u"morning", WeatherDayPartType::Morning},
        {u"day", WeatherDayPartType::Day},
        {u"evening", WeatherDayPartType::Evening},
        {u"night", WeatherDayPartType::Night},
        {u"day_short", WeatherDayPartType::DayShort},
        {u"night_short", WeatherDayPartType::NightShort},
    }};
    for (const auto& [name, type] : parts)
        if (QStringView(name) == text)
            return type;
    throw ArgumentOutOfRangeException("value", "\"" + text.toStdString() + "\" is no part of a day.");
}

} // namespace

std::shared_ptr<WeatherVerticalModel> WeatherViewConverter::Convert(const Dto::WeatherView* dto) const
{
    if (!dto)
        throw ArgumentNullException("dto");
    const auto& card = Require(dto->weather, "weather");
    const auto& current = Require(card.currentWeather, "currentWeather");
    auto model = std::make_shared<WeatherVerticalModel>();
    // The base class has to be named because this class's own Convert hides the inherited
    // overloads. The header is required, but a header without a city only leaves City absent.
    model->City = ViewConverterBase::Convert(Require(card.header, "header").city);
    model->Image = ConvertIcon(current.image);
    model->Temperature = ViewConverterBase::Convert(current.temperature);
    // The name is passed twice: Require reports a missing list, Each a null element in it. An
    // empty list passes and gives an empty forecast.
    model->Forecast = Each(Require(card.forecast, "forecast"), "forecast",
                           [this](const Dto::WeatherBlock& block) { return ConvertDayPart(block); });
    return model;
}

WeatherDayPartModel WeatherViewConverter::ConvertDayPart(const Dto::WeatherBlock& block) const
{
    WeatherDayPartModel part;
    part.Date = ViewConverterBase::Convert(block.date);
    part.Description = ViewConverterBase::Convert(block.description);
    part.Image = ConvertIcon(block.image);
    part.Temperature = ViewConverterBase::Convert(block.temperature);
    part.Type = DayPartOf(Require(block.dayPart, "dayPart").text);
    return part;
}

Models::TextCellModel
WeatherViewConverter::ConvertIcon(const std::optional<Common::Vml::ImageCell>& cell) const
{
    // Unlike the cells that go through the base overloads, an icon is required: its absence fails
    // the view.
    if (!cell)
        throw ArgumentNullException("dto");
    Models::TextCellModel icon;
    icon.Id = cell->id;
    icon.RequestId = RequestId();
    // The value is the image's type, not its address.
    icon.Value = cell->type;
    return icon;
}

} // namespace Tovrin::Search::Serp::Converters
