/*
 * Gives the weather vertical a forecast as a flat list of day parts under a set clock, then reads
 * back its days, captions, temperatures and icon addresses. Part builds one entry, Add wraps the
 * entries in a model and lets the vertical take it at a chosen time, and Captions reduces a
 * resulting day to strings. The followed theme, the resource language and the current culture are
 * reached through static calls, so the fixture sets the first two, and a test that changes one of
 * the three puts it back.
 */
#include "app/ViewModels/Weather/WeatherVerticalViewModel.h"

#include <gtest/gtest.h>

#include "app/AppTesting.h"
#include "app/ThemeUtils.h"
#include "app/ViewModels/Weather/WeatherUtils.h"
#include "base/Globalization/Culture.h"
#include "base/Globalization/ResourceLoader.h"
#include "platform/Deployment.h"
#include "platform/async/Clock.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

using Common::Models::WeatherDayPartType;
using Globalization::Decimal;
using Serp::Models::Weather::WeatherDayPartModel;
using Serp::Models::Weather::WeatherVerticalModel;
using Type = WeatherDayPartType;

/// A day at midnight, local time, counted from 10 March 2026.
QDateTime Day(int offset)
{
    // The offset may be negative: -1 is 9 March. The base day is a Tuesday, which the weekday
    // names expected below rest on.
    return QDate(2026, 3, 10).addDays(offset).startOfDay();
}

Serp::Models::TextCellModel Text(QString value)
{
    Serp::Models::TextCellModel cell;
    cell.Value = std::move(value);
    return cell;
}

// The value is parsed from text as a decimal, so "-3.7" is not bent by binary rounding before the
// view model cuts it.
Serp::Models::QuantityCellModel Degrees(std::string_view value)
{
    Serp::Models::QuantityCellModel cell;
    cell.Value = Decimal::Parse(value);
    return cell;
}

// Without a date the part's Date stays unset, which makes a part that belongs to no day.
WeatherDayPartModel Part(std::optional<QDateTime> date, Type type, std::string_view degrees = "1")
{
    WeatherDayPartModel part;
    if (date) {
        part.Date = Serp::Models::DateCellModel{};
        part.Date->Value = *date;
    }
    part.Type = type;
    part.Temperature = Degrees(degrees);
    part.Image = Text(QStringLiteral("bkn"));
    return part;
}

class WeatherVerticalTest : public ::testing::Test
{
protected:
    WeatherVerticalTest()
    {
        // Icon addresses take their host from these settings, so they must be registered before a
        // test asks for an image.
        Container::Init(container, [](Mvvm::Container& c) {
            auto deployment = std::make_shared<Platform::DeploymentSettings>();
            deployment->weatherIconHost = QStringLiteral("http://icons.example");
            c.Instance<Platform::DeploymentSettings>(deployment);
        });
        // Both members are already built when the constructor body runs, so the theme can be
        // followed here. The light theme is why the icons are expected in black.
        ThemeUtils::Follow(theme);
        Globalization::ResourceLoader::SetLanguage(QStringLiteral("en"));
    }

    /// The vertical for this forecast, added at the given local time of 10 March 2026.
    std::unique_ptr<WeatherVerticalViewModel> Add(QTime now, std::vector<WeatherDayPartModel> forecast)
    {
        // The hour is meant as local time and converted to UTC for the clock, so the cases hold in
        // whatever time zone the tests run.
        Async::ManualClock clock(QDateTime(QDate(2026, 3, 10), now).toUTC());
        // The manual clock is in force only until Add returns, so the model has to be taken inside
        // this scope. What a test reads from the vertical afterwards no longer runs under it.
        const Async::ClockScope scope(clock);
        auto model = std::make_shared<WeatherVerticalModel>();
        model->City = Text(QStringLiteral("Linz"));
        model->Temperature = Degrees("-3.7");
        model->Image = Text(QStringLiteral("ovc"));
        model->Forecast = std::move(forecast);
        auto vertical = std::make_unique<WeatherVerticalViewModel>();
        vertical->TryAddData(model);
        return vertical;
    }
    // Full and short parts share their captions: Day and DayShort both read "Afternoon", Night and
    // NightShort both "Night".
    static QStringList Captions(const WeatherDayViewModel& day)
    {
        QStringList captions;
        for (int i = 0; i < day.Parts().Count(); ++i)
            captions.push_back(day.Parts()[i].DayPart());
        return captions;
    }

    Container container;
    Platform::ThemeSource theme{Platform::ThemeChoice::Light};
};

TEST_F(WeatherVerticalTest, TodayShowsThePartsStillAhead)
{
    const std::vector<WeatherDayPartModel> today = {Part(Day(0), Type::Morning), Part(Day(0), Type::Day),
                                                    Part(Day(0), Type::Evening), Part(Day(0), Type::Night)};
    // The times probe when a part is over: at 5:59 all four are ahead, at 10:00 Morning has gone,
    // and at 20:00 only Night is left.
    const struct
    {
        QTime now;
        QStringList captions;
    } cases[] = {
        {QTime(5, 59), {"Morning", "Afternoon", "Evening", "Night"}},
        {QTime(10, 0), {"Afternoon", "Evening", "Night"}},
        {QTime(20, 0), {"Night"}},
    };
    for (const auto& c : cases) {
        const auto vertical = Add(c.now, today);
        ASSERT_EQ(vertical->Forecast().Count(), 1);
        EXPECT_EQ(Captions(vertical->Forecast()[0]), c.captions) << c.now.toString().toStdString();
    }
}

TEST_F(WeatherVerticalTest, DaysFromTodayOnWithTheirDatesAndParts)
{
    // The parts are grouped by date. Offsets 0, 1, 3, 6 and 7 become the forecast's indexes 0 to
    // 4, so a day without parts, such as offset 2, leaves no empty entry.
    const auto vertical = Add(QTime(10, 0), {
                                                Part(Day(-1), Type::Night),
                                                Part(Day(0), Type::DayShort),
                                                Part(Day(0), Type::NightShort),
                                                Part(Day(1), Type::Morning, "4.9"),
                                                Part(Day(3), Type::Day),
                                                Part(Day(3), Type::DayShort),
                                                Part(std::nullopt, Type::Day),
                                                Part(Day(6), Type::Morning),
                                                Part(Day(6), Type::NightShort),
                                                Part(Day(7), Type::Evening),
                                                Part(Day(7), Type::Night),
                                            });
    const auto& forecast = vertical->Forecast();
    ASSERT_EQ(forecast.Count(), 5) << "yesterday and the part without a date are left out";

    EXPECT_EQ(Captions(forecast[0]), (QStringList{"Afternoon", "Night"}))
        << "no short part is actual today, so all show";
    // Today carries no heading; dates start with the next day.
    EXPECT_FALSE(forecast[0].Date());
    EXPECT_FALSE(forecast[0].DateVisibility());

    EXPECT_EQ(forecast[1].Date(), QStringLiteral("Tomorrow, March 11"));
    EXPECT_TRUE(forecast[1].DateVisibility());
    // The fraction is cut, not rounded: 4.9 shows as 4°.
    EXPECT_EQ(forecast[1].Parts()[0].Temperature(), QStringLiteral("4°"));

    EXPECT_EQ(forecast[2].Date(), QStringLiteral("Friday, March 13"));
    // This day has both Day and DayShort, yet one caption remains, so the two kinds are not shown
    // side by side.
    EXPECT_EQ(Captions(forecast[2]), QStringList{"Afternoon"}) << "three days ahead: the full parts";
    // Here the full Morning part gives way to NightShort.
    EXPECT_EQ(Captions(forecast[3]), QStringList{"Night"}) << "six days ahead: the short parts";
    EXPECT_EQ(Captions(forecast[4]), (QStringList{"Evening", "Night"})) << "no short parts: all of them";

    // Stripes alternate from the first day on.
    EXPECT_EQ(forecast[0].BackgroundColor(), ThemeUtils::GetBackgroundColor(0));
    EXPECT_EQ(forecast[1].BackgroundColor(), ThemeUtils::GetBackgroundColor(1));
    EXPECT_NE(forecast[0].BackgroundColor(), forecast[1].BackgroundColor());
}

TEST_F(WeatherVerticalTest, CurrentWeatherAndItsTemperatures)
{
    // The current weather comes from the model's own city, temperature and image, so it is there
    // even when the forecast is empty.
    const auto vertical = Add(QTime(10, 0), {});
    ASSERT_TRUE(vertical->CurrentWeather());
    EXPECT_EQ(vertical->CurrentWeather()->City(), "Linz");
    // Rounding would turn -3.7 into -4.
    EXPECT_EQ(vertical->CurrentWeather()->Temperature(), QStringLiteral("-3°")) << "toward zero";
    EXPECT_EQ(vertical->CurrentWeather()->ImageUrl(),
              "http://icons.example/weather/i/icons/110x110/black/ovc.png");
    EXPECT_EQ(vertical->Forecast().Count(), 0);

    EXPECT_EQ(WeatherVerticalViewModel::GetTemperatureText(std::nullopt), QStringLiteral("0°"));
    // Cutting -0.5 toward zero must not leave a minus sign: the text is "0°", not "-0°".
    EXPECT_EQ(WeatherVerticalViewModel::GetTemperatureText(Degrees("-0.5")), QStringLiteral("0°"));
}

TEST_F(WeatherVerticalTest, IconsFollowTheTheme)
{
    const Platform::ThemeSource dark(Platform::ThemeChoice::Dark);
    ThemeUtils::Follow(dark);
    EXPECT_EQ(WeatherUtils::GetImageUrl(QStringLiteral("skc")),
              "http://icons.example/weather/i/icons/110x110/white/skc.png");
    // The fixture's source is followed again before `dark` goes out of scope. The check after it
    // shows that the colour switches back too.
    ThemeUtils::Follow(theme);
    EXPECT_EQ(WeatherUtils::GetImageUrl(QStringLiteral("skc")),
              "http://icons.example/weather/i/icons/110x110/black/skc.png");
}

TEST_F(WeatherVerticalTest, DatesAreWrittenInTheInterfaceLanguage)
{
    const Globalization::Culture& previous = Globalization::Culture::Current();
    Globalization::Culture::SetCurrent(Globalization::Culture::ForName(u"ru-RU"));
    Globalization::ResourceLoader::SetLanguage(QStringLiteral("ru"));
    const auto vertical = Add(QTime(10, 0), {Part(Day(1), Type::Night), Part(Day(2), Type::Night)});
    // Language and culture are restored before the assertions, because a failing ASSERT leaves the
    // test at once. The texts stay Russian, so they were composed while Add ran.
    Globalization::ResourceLoader::SetLanguage(QStringLiteral("en"));
    Globalization::Culture::SetCurrent(previous);

    ASSERT_EQ(vertical->Forecast().Count(), 2);
    EXPECT_EQ(vertical->Forecast()[0].Date(), QString::fromUtf8("Завтра, 11 марта"));
    // Russian writes weekday names in lower case within a sentence; the capital letter is there
    // because the text stands as a heading.
    EXPECT_EQ(vertical->Forecast()[1].Date(), QString::fromUtf8("Четверг, 12 марта")) << "a heading";
}

} // namespace
} // namespace Tovrin::Search::App::ViewModels
