/*
 * Declares the conversion of a weather view into its vertical model: the public Convert relies on
 * one private helper for forecast blocks and another for icons.
 */
#pragma once

#include <memory>

#include "backend/serp/Converters/ViewConverterBase.h"
#include "backend/serp/Dto/WeatherView.h"
#include "backend/serp/Models/Weather/WeatherVerticalModel.h"

namespace Tovrin::Search::Serp::Converters {

class WeatherViewConverter : public ViewConverterBase
{
public:
    using ViewConverterBase::ViewConverterBase;
    /// An unknown day part is ArgumentOutOfRangeException("value") and fails the view.
    std::shared_ptr<Models::Weather::WeatherVerticalModel> Convert(const Dto::WeatherView* dto) const;

private:
    // Throws when the block has no day part or no image; its other cells may be absent.
    Models::Weather::WeatherDayPartModel ConvertDayPart(const Dto::WeatherBlock& block) const;
    Models::TextCellModel ConvertIcon(const std::optional<Common::Vml::ImageCell>& cell) const;
};

} // namespace Tovrin::Search::Serp::Converters
