/*
 * Prepares the forecast for display, with its temperatures already formatted as text.
 */
#include "app/ViewModels/Kavlo/WeatherViewModel.h"

#include "app/Resources/KavloStrings.h"
#include "base/Globalization/Culture.h"
#include "base/Globalization/Format.h"

namespace Tovrin::Search::App::ViewModels {

// The number is formatted with the culture in force now; a later change of culture does not reach
// an item already built.
WeatherItemViewModel::WeatherItemViewModel(const Kavlo::Models::WeatherItemModel& model)
    : _imageUrl(model.ImageUrl)
    , _temperature(Globalization::Format(Globalization::Culture::Current(),
                                         Resources::KavloStrings::TemperatureFormat(), model.Temperature))
    , _text(model.Text)
{}

// The empty check has to come first, since front() on an empty list is undefined.
WeatherViewModel::WeatherViewModel(const Kavlo::Models::WeatherModel& model)
    : _title(model.Title)
    , _color(model.Items.empty() ? QColor(255, 255, 255) : model.Items.front().Color.ToQColor())
{
    FillList(_items, model.Items,
             [](const auto& item) { return std::make_shared<WeatherItemViewModel>(item); });
}

} // namespace Tovrin::Search::App::ViewModels
