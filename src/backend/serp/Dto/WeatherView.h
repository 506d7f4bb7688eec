/*
 * Describes the weather view as the backend sends it: a card with a header, the current weather
 * and a forecast, each of which may be absent.
 */
#pragma once

#include "backend/serp/Dto/VideoView.h"

namespace Tovrin::Search::Serp::Dto {

struct WeatherHeaderBlock : Block
{
    std::optional<TextCell> city;
    std::optional<TextCell> title;
};
TOVRIN_DERIVED_RECORD(WeatherHeaderBlock, Block, city, title)

struct WeatherBlock : Block
{
    std::optional<DateCell> date;
    std::optional<TextCell> dayPart;
    std::optional<TextCell> description;
    std::optional<ImageCell> image; ///< its `type` names the weather icon
    std::optional<QuantityCell> temperature;
};
TOVRIN_DERIVED_RECORD(WeatherBlock, Block, date, dayPart, description, image, temperature)

struct WeatherCard : Card
{
    std::optional<WeatherHeaderBlock> header;
    std::optional<WeatherBlock> currentWeather;
    // Optional on two levels: the list may be absent, and a single entry in it may be null.
    std::optional<std::vector<std::optional<WeatherBlock>>> forecast;
};
TOVRIN_RECORD(WeatherCard, header, currentWeather, forecast)

struct WeatherView : ViewOf<WeatherView>
{
    // `ViewConverter` compares this text with "@type", so changing it stops weather elements from
    // being recognised.
    static constexpr std::string_view Name = "WeatherView";
    std::optional<WeatherCard> weather;
};
TOVRIN_DERIVED_RECORD(WeatherView, View, weather)

} // namespace Tovrin::Search::Serp::Dto
