/*
 * Holds the weather vertical: the city with its current temperature and icon, and a forecast made
 * of one entry per part of a day. Icons are kept as names in text cells, not as image addresses.
 */
#pragma once

#include <vector>

#include "backend/common/Models/WeatherDayPartType.h"
#include "backend/serp/Models/BlockModel.h"
#include "backend/serp/Models/VerticalBaseModel.h"

namespace Tovrin::Search::Serp::Models::Weather {

using Common::Models::WeatherDayPartType;

struct WeatherDayPartModel
{
    std::optional<DateCellModel> Date;
    // The default is a real part of the day, so an entry whose type was never set looks like a
    // morning.
    WeatherDayPartType Type = WeatherDayPartType::Morning;
    std::optional<QuantityCellModel> Temperature;
    std::optional<TextCellModel> Description;
    std::optional<TextCellModel> Image; ///< the icon's name
};
TOVRIN_RECORD(WeatherDayPartModel, Date, Type, Temperature, Description, Image)

struct WeatherVerticalModel : VerticalBaseModel
{
    std::optional<TextCellModel> City;
    // The present temperature; those of the forecast are in its entries.
    std::optional<QuantityCellModel> Temperature;
    std::optional<TextCellModel> Image; ///< the icon's name
    std::vector<WeatherDayPartModel> Forecast;
};
TOVRIN_NAMED_RECORD(WeatherVerticalModel, VerticalBaseModel,
                    "Tovrin.Search.Serp.Models.Weather.WeatherVerticalModel, Tovrin.Search.Serp", City,
                    Temperature, Image, Forecast)

} // namespace Tovrin::Search::Serp::Models::Weather
