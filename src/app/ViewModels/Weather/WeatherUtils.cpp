/*
 * Puts together the addresses of weather icons and decides by the local clock which parts of a day
 * are shown. The theme is read at each GetImageUrl call, so an address obtained earlier keeps the
 * colour it was made with.
 */
#include "app/ViewModels/Weather/WeatherUtils.h"

#include "app/Container.h"
#include "app/ThemeUtils.h"
#include "platform/Deployment.h"
#include "platform/async/Clock.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

using Common::Models::WeatherDayPartType;

// The colour is a folder in the path and the name comes without its extension: "black" and "x" end
// in "/110x110/black/x.png".
QString IconUrl(const QString& colour, const QString& iconName)
{
    const auto host = Container::Get<Platform::DeploymentSettings>()->weatherIconHost;
    return host + QStringLiteral("/weather/i/icons/110x110/") + colour + u'/' + iconName +
           QStringLiteral(".png");
}

} // namespace

QString WeatherUtils::GetImageUrl(const QString& iconName)
{
    return ThemeUtils::IsDarkTheme() ? GetWhiteImageUrl(iconName) : GetBlackImageUrl(iconName);
}

QString WeatherUtils::GetBlackImageUrl(const QString& iconName)
{
    return IconUrl(QStringLiteral("black"), iconName);
}

QString WeatherUtils::GetWhiteImageUrl(const QString& iconName)
{
    return IconUrl(QStringLiteral("white"), iconName);
}

bool WeatherUtils::IsActual(WeatherDayPartType type, const QDateTime& date)
{
    const QDateTime now = Async::CurrentClock().UtcNow().toLocalTime();
    const QDate today = now.date();
    if (date.date() == today) {
        // Only the whole hour is compared: at 11:59 it is 11 and the day part still counts, at
        // 12:00 it drops out. The time inside date plays no role for today.
        const int hour = now.time().hour();
        switch (type) {
        case WeatherDayPartType::Morning:
            return hour < 6;
        case WeatherDayPartType::Day:
            return hour < 12;
        case WeatherDayPartType::Evening:
            return hour < 18;
        case WeatherDayPartType::Night:
            return true;
        // A today made up of short parts alone thus has no actual part, a case BuildDay has to
        // handle.
        case WeatherDayPartType::DayShort:
        case WeatherDayPartType::NightShort:
            return false;
        }
        return false;
    }
    // The limit is the local midnight that begins the fourth day ahead, and it still belongs to
    // the full parts. On the 10th, a date of the 14th at 00:00 takes full parts and anything later
    // takes short ones. Dates before today also fall on the full side.
    const QDateTime limit = today.addDays(4).startOfDay();
    switch (type) {
    case WeatherDayPartType::Morning:
    case WeatherDayPartType::Day:
    case WeatherDayPartType::Evening:
    case WeatherDayPartType::Night:
        return date <= limit;
    case WeatherDayPartType::DayShort:
    case WeatherDayPartType::NightShort:
        return date > limit;
    }
    return false;
}

} // namespace Tovrin::Search::App::ViewModels
