/*
 * Runs one table of catalogue texts through four interface languages. A row pairs a getter with a
 * function that formats the text with sample arguments, so a single loop checks both that the text
 * exists and that its placeholders accept what they are given. The language is shared static state
 * in ResourceLoader: it has to be set before a getter is called, and the fixture puts English back
 * after each run. A separate test covers the lookup of an empty key.
 */
#include "app/Resources/Resources.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "app/Resources/AboutStrings.h"
#include "app/Resources/ImagesStrings.h"
#include "app/Resources/KavloStrings.h"
#include "app/Resources/MainStrings.h"
#include "app/Resources/MapsStrings.h"
#include "app/Resources/NewsStrings.h"
#include "app/Resources/ScannerStrings.h"
#include "app/Resources/SitesStrings.h"
#include "app/Resources/VideoStrings.h"
#include "app/Resources/WeatherStrings.h"
#include "base/Globalization/Format.h"
#include "base/Globalization/ResourceLoader.h"
#include "base/Text/EnglishPlurals.h"
#include "platform/Errors.h"

namespace Tovrin::Search::App::Resources {
namespace {

using Globalization::Culture;
using Globalization::Format;

/// A text as its users format it, so that a malformed format in any catalogue shows here.
struct Text
{
    // Only labels failures. The lookup goes through get, so a key spelt wrongly here does not fail
    // the test.
    const char* key;
    // A function rather than a stored text, because the table is built once and the text must be
    // read again after each change of language.
    QString (*get)();
    // Returns the text as used. An empty result or a FormatException counts as a failure of the
    // row.
    QString (*use)(const QString& text);
};

QString AsIs(const QString& text)
{
    return text;
}
QString WithNumber(const QString& text)
{
    return Format(Culture::Current(), text, 12);
}
QString WithTwoTexts(const QString& text)
{
    return Format(Culture::Current(), text, u"Height"_qs, u"828 m"_qs);
}
// The date is 29 December 2026, 14:05. Only an empty result or an exception fails the row, so the
// order and wording of the date are free to differ by language.
QString WithDate(const QString& text)
{
    return Format(Culture::Current(), text, QDateTime(QDate(2026, 12, 29), QTime(14, 5)));
}
// The long and the short duration format both get the same three numbers.
QString WithDuration(const QString& text)
{
    return Format(Culture::Current(), text, 1, 2, 3);
}
// Turns a badly shaped link into an empty text, which the loop then reports. The query must come
// last: a format with anything after its placeholder no longer ends in "query" and so fails, even
// though it formats without an exception.
QString WithQuery(const QString& text)
{
    const QString link = Format(Culture::Current(), text, u"query"_qs);
    return link.startsWith(u"https://") && link.endsWith(u"query") ? link : QString();
}
// Two numbers, 5 and 0, then a date. The default QTime is invalid, and QDateTime replaces it with
// midnight when the date is valid.
QString WithVersion(const QString& text)
{
    return Format(Culture::Current(), text, 5, 0, QDateTime(QDate(2026, 12, 29), QTime()));
}
// The text holds several plural forms, so one has to be picked before formatting; the whole string
// is not a format by itself. The English rules pick the form in all four languages, and the check
// is that this form accepts the number 3.
QString WithCount(const QString& text)
{
    return Format(Culture::Current(), Tovrin::Text::EnglishPlurals().GetPluralForm(text, 3), 3);
}

// Nothing collects the getters automatically, so this test covers a new catalogue text only once
// it has a row here. The third column has to match the arguments that the text's placeholders
// expect.
const Text Texts[] = {
    {"About.FeedbackUrl", &AboutStrings::FeedbackUrl, &AsIs},
    {"About.LicenseUrl", &AboutStrings::LicenseUrl, &AsIs},
    {"About.VersionFormat", &AboutStrings::VersionFormat, &WithVersion},
    {"Kavlo.TemperatureFormat", &KavloStrings::TemperatureFormat, &WithNumber},
    {"Images.SavingCompleted", &ImagesStrings::SavingCompleted, &AsIs},
    {"Images.SavingFailed", &ImagesStrings::SavingFailed, &AsIs},
    {"Main.Converter", &MainStrings::Converter, &AsIs},
    {"Main.Images", &MainStrings::Images, &AsIs},
    {"Main.Maps", &MainStrings::Maps, &AsIs},
    {"Main.More", &MainStrings::More, &AsIs},
    {"Main.News", &MainStrings::News, &AsIs},
    {"Main.Sites", &MainStrings::Sites, &AsIs},
    {"Main.Translation", &MainStrings::Translation, &AsIs},
    {"Main.Video", &MainStrings::Video, &AsIs},
    {"Main.Weather", &MainStrings::Weather, &AsIs},
    {"Main.Ovalta", &MainStrings::Ovalta, &AsIs},
    {"Main.OvaltaUrlFormat", &MainStrings::OvaltaUrlFormat, &WithQuery},
    {"Main.Auto", &MainStrings::Auto, &AsIs},
    {"Main.AutoUrlFormat", &MainStrings::AutoUrlFormat, &WithQuery},
    {"Main.Market", &MainStrings::Market, &AsIs},
    {"Main.MarketUrlFormat", &MainStrings::MarketUrlFormat, &WithQuery},
    {"Main.Verbix", &MainStrings::Verbix, &AsIs},
    {"Main.VerbixUrlFormat", &MainStrings::VerbixUrlFormat, &WithQuery},
    {"Main.ClearHistoryMessage", &MainStrings::ClearHistoryMessage, &AsIs},
    {"Main.ErrorMessage", &MainStrings::ErrorMessage, &AsIs},
    {"Main.NoDataMessage", &MainStrings::NoDataMessage, &AsIs},
    {"Maps.Distance1Format", &MapsStrings::Distance1Format, &WithNumber},
    {"Maps.Distance2Format", &MapsStrings::Distance2Format, &WithNumber},
    {"Maps.Distance3Format", &MapsStrings::Distance3Format, &WithNumber},
    {"News.DateFormat", &NewsStrings::DateFormat, &WithDate},
    {"News.TodayDateFormat", &NewsStrings::TodayDateFormat, &WithDate},
    {"News.YesterdayDateFormat", &NewsStrings::YesterdayDateFormat, &WithDate},
    {"Resources.AppName", &Resources::AppName, &AsIs},
    {"Resources.Yes", &Resources::Yes, &AsIs},
    {"Resources.No", &Resources::No, &AsIs},
    {"Scanner.InitializingMessage", &ScannerStrings::InitializingMessage, &AsIs},
    {"Scanner.FailureMessage", &ScannerStrings::FailureMessage, &AsIs},
    {"Scanner.ScanningMessage", &ScannerStrings::ScanningMessage, &AsIs},
    {"Sites.DateSnippetFormat", &SitesStrings::DateSnippetFormat, &WithDate},
    {"Sites.FactSnippetFormat", &SitesStrings::FactSnippetFormat, &WithTwoTexts},
    {"Sites.DirectorsFormat", &SitesStrings::DirectorsFormat, &WithNumber},
    {"Sites.StarringFormat", &SitesStrings::StarringFormat, &WithNumber},
    {"Sites.NoShowtimes", &SitesStrings::NoShowtimes, &AsIs},
    {"Sites.TimetableDurationFormat", &SitesStrings::TimetableDurationFormat, &WithNumber},
    {"Sites.TimetableDurationDaysFormat", &SitesStrings::TimetableDurationDaysFormat, &WithNumber},
    {"Sites.TimetableDurationHoursFormat", &SitesStrings::TimetableDurationHoursFormat, &WithNumber},
    {"Sites.TimetableDurationMinutesFormat", &SitesStrings::TimetableDurationMinutesFormat, &WithNumber},
    {"Sites.TimetableRoutesCountFormat", &SitesStrings::TimetableRoutesCountFormat, &WithCount},
    {"Sites.TimetableStopsFormat", &SitesStrings::TimetableStopsFormat, &WithNumber},
    {"Video.DateFormat", &VideoStrings::DateFormat, &WithDate},
    {"Video.TodayDateFormat", &VideoStrings::TodayDateFormat, &WithDate},
    {"Video.YesterdayDateFormat", &VideoStrings::YesterdayDateFormat, &WithDate},
    {"Video.LongDurationFormat", &VideoStrings::LongDurationFormat, &WithDuration},
    {"Video.ShortDurationFormat", &VideoStrings::ShortDurationFormat, &WithDuration},
    {"Weather.TemperatureFormat", &WeatherStrings::TemperatureFormat, &WithNumber},
    {"Weather.DateFormat", &WeatherStrings::DateFormat, &WithDate},
    {"Weather.TomorrowDateFormat", &WeatherStrings::TomorrowDateFormat, &WithDate},
    {"Weather.AtDay", &WeatherStrings::AtDay, &AsIs},
    {"Weather.AtEvening", &WeatherStrings::AtEvening, &AsIs},
    {"Weather.AtMorning", &WeatherStrings::AtMorning, &AsIs},
    {"Weather.AtNight", &WeatherStrings::AtNight, &AsIs},
};

class ResourcesTest : public testing::TestWithParam<const char*>
{
protected:
    // GoogleTest calls this after a failed run too, so tests that follow in the same process do
    // not inherit Russian or Turkish texts.
    void TearDown() override { Globalization::ResourceLoader::SetLanguage(u"en"_qs); }
};

TEST_P(ResourcesTest, EveryKeyHasItsOwnUsableTextInTheLanguage)
{
    const QString language = QLatin1String(GetParam());
    Globalization::ResourceLoader::SetLanguage(language);
    // The texts of a different language would also be non-empty and well formed, so the loop alone
    // could not tell that the wrong language was active.
    EXPECT_EQ(Resources::LanguageId(), language);
    for (const auto& text : Texts) {
        const QString value = text.get();
        EXPECT_FALSE(value.isEmpty()) << text.key;
        // The exception is caught per row, so one malformed format is reported with its key and
        // the remaining rows are still checked. The EXPECT macros likewise let the loop go on.
        try {
            EXPECT_FALSE(text.use(value).isEmpty()) << text.key << ": " << value.toStdString();
        } catch (const FormatException& error) {
            ADD_FAILURE() << text.key << ": " << value.toStdString() << ": " << error.what();
        }
    }
}

// A code given here is both passed to SetLanguage and compared with LanguageId, so it must be
// spelt exactly as the catalogue spells it.
INSTANTIATE_TEST_SUITE_P(Languages, ResourcesTest, testing::Values("en", "ru", "uk", "tr"));

TEST(ResourceMapTest, AnEmptyKeyIsAnArgumentErrorNamingName)
{
    try {
        MainStrings::GetString(u"");
        // Reached only when the lookup returns normally. An exception of another type is not
        // caught below, and GoogleTest reports it as a failure.
        FAIL() << "an empty key was looked up";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "name");
    }
}

} // namespace
} // namespace Tovrin::Search::App::Resources
