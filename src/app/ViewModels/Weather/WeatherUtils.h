#pragma once

#include <QDateTime>
#include <QString>

#include "backend/common/Models/WeatherDayPartType.h"

namespace Tovrin::Search::App::ViewModels {

/// The shared rules of the weather: the icon for the theme, and which parts of a day are still
/// worth showing.
class WeatherUtils
{
public:
    WeatherUtils() = delete;

    /// The white icon in the dark theme, the black one otherwise.
    static QString GetImageUrl(const QString& iconName);
    /// The 110 px icon of that name on the deployment's icon host, for a light background.
    static QString GetBlackImageUrl(const QString& iconName);
    /// The same for a dark background.
    static QString GetWhiteImageUrl(const QString& iconName);

    /// Today (local clock): the parts still ahead (morning before 6, the day before 12, the
    /// evening before 18, the night always; short parts never). Up to four days ahead the full
    /// parts, later the short ones.
    static bool IsActual(Common::Models::WeatherDayPartType type, const QDateTime& date);
};

} // namespace Tovrin::Search::App::ViewModels
