#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrin::Standin::Picture {

/// The names of the weather icons, in the order of their look: clear-day, clear-night, ...
const std::vector<std::string>& WeatherIconNames();
/// A 110 x 110 PNG weather icon on a transparent ground, drawn light for dark backgrounds
/// (`light` true) or dark for light ones; nothing for an unknown name.
std::optional<std::string> WeatherIcon(std::string_view name, bool light);

/// Pictures that follow from their name: the same name gives the same picture, another name
/// another palette and shape. Each is a PNG of the given size; a large one takes a while, and
/// throws Abandoned once `stop` is requested.
std::string Landscape(std::string_view name, int width, int height, std::stop_token stop = {});
std::string Map(std::string_view name, int width, int height, std::stop_token stop = {});
std::string Poster(std::string_view name, int width, int height, std::stop_token stop = {});

/// The names of the square icons of services and rubrics: bus, cafe, mail, ...
const std::vector<std::string>& IconNames();
/// A square PNG icon: a white glyph on a rounded tile; nothing for an unknown name. Throws
/// Abandoned once `stop` is requested.
std::optional<std::string> Icon(std::string_view name, int size, std::stop_token stop = {});

} // namespace Tovrin::Standin::Picture
