/*
 * Runs the application's small providers and managers over in-memory settings, local fakes or a
 * temporary folder, and checks the rules by which they choose, keep and store their answers. Where
 * a provider keeps what it has read, a test changes the settings behind it or builds a second
 * object over the same settings, which tells a kept value from a stored one. Reported errors
 * arrive in the process-wide LogRecorder some time after the call, so the tests that count them
 * clear it first and then wait. The language set on ResourceLoader is shared by the process too,
 * and a test that changes it has to put it back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/ApplicationsManager.h"
#include "app/ClidProvider.h"
#include "app/CountryInitProvider.h"
#include "app/HostProvider.h"
#include "app/LocaleProvider.h"
#include "app/LocationManager.h"
#include "app/PluralsFactory.h"
#include "app/StartupClidProvider.h"
#include "app/ThemeUtils.h"
#include "app/UserAgentProvider.h"
#include "app/UuidProvider.h"
#include "base/App/ApplicationSettings.h"
#include "base/Globalization/ResourceLoader.h"
#include "base/LogRecorder.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Storage/ApplicationSettingsRepository.h"
#include "support/Await.h"
#include "support/FakeStorage.h"

namespace Tovrin::Search::App {
namespace {

using Common::HostType;
using Common::Models::RegionModel;
using Startup::StartupModel;
using Testing::LogRecorder;

/// A repository that holds one model in memory and counts saves.
template <class T> class MemoryRepository final : public Storage::IRepository<T>
{
public:
    // Hands out the held pointer itself, so a change made through it is seen by whoever reads the
    // repository next.
    std::shared_ptr<T> Model() override { return model; }
    void SetModel(std::shared_ptr<T> value) override
    {
        // A null value becomes a fresh default model, so callers can dereference Model() after a
        // reset as they can before the first SetModel.
        model = value ? std::move(value) : std::make_shared<T>();
    }
    void SaveModel() override { ++saves; }

    std::shared_ptr<T> model = std::make_shared<T>();
    int saves = 0;
};

// Built anew at each call, so a test may alter its copy without touching the others. The startup
// and default hosts differ, which lets a test tell from the returned string which of the two was
// used.
Platform::DeploymentSettings Deployment()
{
    Platform::DeploymentSettings deployment;
    deployment.startupHost = QStringLiteral("https://startup.example");
    deployment.defaultHost = QStringLiteral("https://default.example");
    deployment.distributionId = QStringLiteral("1000001");
    // The values follow the order of the struct's members: the third is the weather app's id, on
    // which the companion app test below relies.
    deployment.companionApps = {QStringLiteral("{11111111-1111-1111-1111-111111111111}"),
                                QStringLiteral("{22222222-2222-2222-2222-222222222222}"),
                                QStringLiteral("{33333333-3333-3333-3333-333333333333}")};
    return deployment;
}

TEST(HostProviderTest, StoredHostsWinAndEveryMissingOneIsReportedAndReplacedByTheDefault)
{
    // Errors left by an earlier test would otherwise join the exact list compared at the end.
    LogRecorder::Instance().Clear();
    MemoryRepository<StartupModel> startup;
    // One answer covers a usable host, an entry that is present but empty, and a Startup host that
    // competes with the deployment's. Logs has no entry at all.
    startup.model->Hosts = {{HostType::Search, QStringLiteral("https://search.example")},
                            {HostType::Suggest, QString()},
                            {HostType::Startup, QStringLiteral("https://stored-startup.example")}};
    const HostProvider provider(startup, Deployment());

    struct Case
    {
        HostType type;
        const char* host;
    };
    // Startup comes from the deployment although the answer holds another one, while Search comes
    // from the answer. An empty entry and an absent one both fall back to the default host. Logs
    // is asked twice to show that a repeated miss is reported again.
    for (const auto& [type, host] :
         {Case{HostType::Startup, "https://startup.example"},
          Case{HostType::Search, "https://search.example"},
          Case{HostType::Suggest, "https://default.example"}, Case{HostType::Logs, "https://default.example"},
          Case{HostType::Logs, "https://default.example"}})
        EXPECT_EQ(provider.GetHost(type), QLatin1String(host)) << Common::ToString(type).toStdString();

    // Empty Suggest and Logs twice: one report per call, in any order.
    ASSERT_TRUE(Testing::WaitUntil([] { return LogRecorder::Instance().ErrorCount() >= 3; }));
    QStringList messages;
    for (const auto& error : LogRecorder::Instance().Errors()) {
        try {
            // The text inside an exception_ptr can be reached only by rethrowing it.
            std::rethrow_exception(error.exception);
        } catch (const std::exception& e) {
            messages.append(QString::fromUtf8(e.what()));
        }
    }
    // Sorting puts the two Logs messages before the Suggest one. Comparing the whole list also
    // catches a fourth report that has already arrived, which the wait above lets through with its
    // >= 3.
    messages.sort();
    EXPECT_EQ(messages,
              QStringList({u"No host for Logs"_qs, u"No host for Logs"_qs, u"No host for Suggest"_qs}));
}

TEST(ClidProvidersTest, SearchClidIsTheStoredAnswersAndTheStartupClidTheDeployments)
{
    MemoryRepository<StartupModel> startup;
    startup.model->Clid = QStringLiteral("2270456");
    // The two ids come from different places and must not be mixed up: 2270456 from the stored
    // answer, 1000001 from the deployment's distributionId.
    EXPECT_EQ(ClidProvider(startup).Clid(), u"2270456"_qs);
    EXPECT_EQ(StartupClidProvider(Deployment()).Clid(), u"1000001"_qs);
}

TEST(UuidProviderTest, AMissingUuidIsReadAgainAndAnUpdateIsStored)
{
    Testing::FakeSettingsStore store;
    Tovrin::App::ApplicationSettings settings(store);
    UuidProvider provider(settings);

    // A miss must not be remembered, or the value stored next would stay unseen.
    EXPECT_EQ(provider.Uuid(), std::nullopt);
    settings.SetValue(u"Uuid"_qs, u"first"_qs);
    EXPECT_EQ(provider.Uuid(), u"first"_qs);
    settings.SetValue(u"Uuid"_qs, u"changed behind its back"_qs);
    EXPECT_EQ(provider.Uuid(), u"first"_qs) << "kept once read";

    provider.Update(u"second"_qs);
    // Update has to replace both the kept value and the stored one: a provider that wrote to the
    // settings alone would still answer "first" here.
    EXPECT_EQ(provider.Uuid(), u"second"_qs);
    EXPECT_EQ(settings.TryGetValue<QString>(u"Uuid"_qs), u"second"_qs);

    // Catching by hand gives access to the parameter's name, where EXPECT_THROW would check the
    // type alone.
    try {
        provider.Update(QString());
        FAIL() << "an empty uuid was accepted";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "uuid");
    }
}

TEST(CountryInitProviderTest, OnlyAnUnreliableCountryIsReplaced)
{
    Testing::FakeSettingsStore store;
    Tovrin::App::ApplicationSettings settings(store);
    settings.SetValue(u"CountryCode"_qs, u"TR"_qs);
    settings.SetValue(u"IsCountryReliable"_qs, false);

    CountryInitProvider provider(settings);
    EXPECT_EQ(provider.CountryCode(), u"TR"_qs);
    // The stored TR is unreliable, so UA replaces it and is reliable from then on. After that
    // neither RU, though reliable itself, nor the unreliable KZ changes anything: the first
    // reliable country wins.
    provider.Update(u"UA"_qs, true);
    EXPECT_EQ(provider.CountryCode(), u"UA"_qs);
    provider.Update(u"RU"_qs, true);
    provider.Update(u"KZ"_qs, false);
    EXPECT_EQ(provider.CountryCode(), u"UA"_qs);

    // A new start reads what was stored, and the reliable country stays.
    CountryInitProvider restarted(settings);
    // An unreliable RU must neither replace the stored UA nor lower the stored flag, which the
    // last check reads straight from the settings.
    restarted.Update(u"RU"_qs, false);
    EXPECT_EQ(restarted.CountryCode(), u"UA"_qs);
    EXPECT_EQ(settings.TryGetValue<bool>(u"IsCountryReliable"_qs), true);
}

TEST(LocaleProviderTest, TheCulturesNameUntilTheCountryIsKnownThenLanguageAndCountryForGood)
{
    // With no country known, the locale follows from this language: ru gives ru-RU. The checks
    // below are EXPECTs, which carry on after a failure, so the line that sets the language back
    // to en is still reached.
    Globalization::ResourceLoader::SetLanguage(u"ru"_qs);
    Testing::FakeSettingsStore store;
    Tovrin::App::ApplicationSettings settings(store);
    CountryInitProvider country(settings);
    const LocaleProvider locale(country);

    EXPECT_EQ(locale.GetLocale(), u"ru-RU"_qs);
    // Even an unreliable country is enough to fix the locale. ru-UA is made and kept at the next
    // GetLocale, so KZ comes too late for it, though a reliable country does replace an unreliable
    // one in the country provider.
    country.Update(u"UA"_qs, false);
    EXPECT_EQ(locale.GetLocale(), u"ru-UA"_qs);
    country.Update(u"KZ"_qs, true);
    EXPECT_EQ(locale.GetLocale(), u"ru-UA"_qs) << "kept once made";
    EXPECT_EQ(locale.GetLanguageId(), u"ru"_qs);
    Globalization::ResourceLoader::SetLanguage(u"en"_qs);
}

TEST(PluralsFactoryTest, EachLanguageGetsItsRulesAndAnyOtherIsRefused)
{
    // The factory is built once and the language changes under it, so GetPlurals has to ask for
    // the language at the time of the call, not in the constructor.
    struct FixedLanguage final : Common::ILocaleProvider
    {
        QString language;
        QString GetLocale() const override { return language; }
        QString GetLanguageId() const override { return language; }
    } locale;
    const PluralsFactory factory(locale);

    struct Case
    {
        const char* language;
        const char* forms;
        int number;
        const char* form;
    };
    // The forms are separated by a bar. In Russian 3 takes "few". In Ukrainian 11 takes "many"
    // although it ends in 1, which makes it the case that a rule looking at the last digit alone
    // would get wrong.
    for (const auto& [language, forms, number, form] :
         {Case{"ru", "one|few|many", 3, "few"}, Case{"uk", "one|few|many", 11, "many"},
          Case{"en", "one|other", 3, "other"}, Case{"tr", "one|other", 1, "one"}}) {
        locale.language = QLatin1String(language);
        EXPECT_EQ(factory.GetPlurals()->GetPluralForm(QLatin1String(forms), number), QLatin1String(form))
            << language;
    }

    // A language without rules is an error, not a silent fall back to the rules of another one.
    locale.language = u"de"_qs;
    try {
        factory.GetPlurals();
        FAIL() << "German rules were made";
    } catch (const NotSupportedException& error) {
        EXPECT_STREQ(error.what(), "Language is not supported");
    }
}

TEST(UserAgentProviderTest, NamesTheVersionTheSystemAndTheDevice)
{
    struct Info final : Tovrin::App::IApplicationInfoProvider
    {
        QString Id() const override { return u"Tovrin.Search"_qs; }
        Tovrin::App::PackageVersion Version() const override { return {5, 0, 9859, 0}; }
    } info;
    struct Device final : Hardware::IDeviceInfoProvider
    {
        QString Manufacturer() const override { return u"Acme"_qs; }
        QString Model() const override { return u"Phone 3"_qs; }
        QString Platform() const override { return u"wp"_qs; }
        QString OsFamily() const override { return u"Linux"_qs; }
        QString OsVersion() const override { return u"6.1.0.18"_qs; }
        QString DeviceId() const override { return {}; }
        QString DeviceId2() const override { return {}; }
        QSizeF ScreenSize() const override { return {}; }
        QSizeF LogicalScreenSize() const override { return {}; }
        double ScaleFactor() const override { return 1; }
    } device;
    // The four version numbers are joined by dots, and the product name lacks the dot that the
    // package id has. The platform "wp" does not show up in the text, and the empty device ids and
    // zero screen sizes have no effect on it.
    EXPECT_EQ(UserAgentProvider(info, device).GetUserAgent(),
              u"TovrinSearch/5.0.9859.0 (Linux 6.1.0.18; Acme; Phone 3)"_qs);
}

TEST(LocationManagerTest, ARegionChosenByHandLeadsTheHistoryOnceAndTheChoiceIsStored)
{
    Testing::FakeSettingsStore store;
    Tovrin::App::ApplicationSettings settings(store);
    const Serialization::JsonSerializer<Models::MainModel> serializer;
    Storage::ApplicationSettingsRepository<Models::MainModel> repository(settings, serializer);
    LocationManager manager(repository);
    QSignalSpy updated(&manager, &Common::ILocationManager::regionUpdated);

    EXPECT_TRUE(manager.IsRegionDetectionEnabled()) << "a new model detects the region";
    // After six choices the history is 6, 5, 4, 3, 2: it holds five regions, so 1 has dropped out.
    // Choosing 4 again moves it to the front, giving 4, 6, 5, 3, 2.
    for (int id = 1; id <= 6; ++id)
        manager.UpdateRegion(false, RegionModel{id, QStringLiteral("R%1").arg(id), std::nullopt});
    manager.UpdateRegion(false, RegionModel{4, u"R4"_qs, u"Parent"_qs});
    manager.UpdateRegion(true, RegionModel{9, u"R9"_qs, std::nullopt}); // detection on: history unchanged

    QList<int> ids;
    for (const auto& region : manager.RegionsHistory())
        ids.append(region.Id);
    EXPECT_EQ(ids, QList<int>({4, 6, 5, 3, 2}))
        << "moved to the front without a duplicate; the oldest dropped";
    // Six first choices, the repeated 4 and the detected 9 make eight signals: a region that is
    // already in the history is announced like a new one.
    EXPECT_EQ(updated.count(), 8);
    EXPECT_TRUE(manager.IsRegionDetectionEnabled());
    EXPECT_EQ(manager.Region()->Id, 9);

    // What a later start reads back.
    const auto stored = settings.TryGetValue<QString>(u"Tovrin.Search.App.Models.MainModel"_qs);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(
        stored->startsWith(u"{\"IsRegionDetectionEnabled\":true,\"Region\":{\"Id\":9,\"Name\":\"R9\""_qs))
        << stored->toStdString();
    // A second repository has to read the stored JSON instead of the first one's model. The parent
    // name shows that the history took over the newer data for region 4, which was first chosen
    // without a parent.
    Storage::ApplicationSettingsRepository<Models::MainModel> reread(settings, serializer);
    EXPECT_EQ(reread.Model()->RegionsHistory.size(), 5);
    EXPECT_EQ(reread.Model()->RegionsHistory.front().ParentName, u"Parent"_qs);
}

TEST(ApplicationsManagerTest, FindsCompanionAppsByTheirProductIdIgnoringCase)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // ASSERT_TRUE returns from the lambda only, so after a file that cannot be opened the test is
    // marked as failed but goes on. The file is closed, and its text flushed, when the lambda
    // ends, before the folder is read.
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(u"weather.desktop"_qs, "[Desktop Entry]\nName=Weather\nX-Tovrin-ProductId={33333333-3333-3333-3333-"
                                 "333333333333}\n");
    write(u"maps.desktop"_qs,
          "[Desktop Entry]\nName=Maps\n[Desktop Action x]\nX-Tovrin-ProductId={11111111-1111-"
          "1111-1111-111111111111}\n"); // not in the main group
    // The id stands in the right group, but the file does not end in .desktop, so it must not
    // count as an installed app.
    write(u"navigator.txt"_qs,
          "[Desktop Entry]\nX-Tovrin-ProductId={22222222-2222-2222-2222-222222222222}\n");

    const Platform::DesktopEntryPackages packages({folder.path()});
    auto deployment = Deployment();
    deployment.companionApps.weather = deployment.companionApps.weather.toLower();
    const ApplicationsManager manager(packages, deployment);
    EXPECT_TRUE(manager.IsApplicationInstalled(Tovrin::App::TovrinApp::Weather));
    EXPECT_FALSE(manager.IsApplicationInstalled(Tovrin::App::TovrinApp::Maps));
    EXPECT_FALSE(manager.IsApplicationInstalled(Tovrin::App::TovrinApp::Navigator));
    // A value outside the known apps is a caller's error and throws, unlike a failed look-up,
    // which answers false in the next test.
    EXPECT_THROW(manager.IsApplicationInstalled(static_cast<Tovrin::App::TovrinApp>(7)),
                 ArgumentOutOfRangeException);
}

TEST(ApplicationsManagerTest, AFailedLookUpIsReportedAndAnswersFalse)
{
    LogRecorder::Instance().Clear();
    struct Broken final : Platform::IInstalledPackages
    {
        QStringList ProductIds() const override { throw std::runtime_error("no package database"); }
    } packages;
    EXPECT_FALSE(
        ApplicationsManager(packages, Deployment()).IsApplicationInstalled(Tovrin::App::TovrinApp::Maps));
    // The answer false is already given by now. The report follows on its own, hence the wait.
    EXPECT_TRUE(Testing::WaitUntil([] { return LogRecorder::Instance().ErrorCount() == 1; }));
}

TEST(ThemeUtilsTest, EvenRowsGetTheThemesFaintStripeAndOddRowsNone)
{
    // Going through both themes in one test makes the second Follow replace what the first one
    // left in the static functions.
    for (const auto choice : {Platform::ThemeChoice::Light, Platform::ThemeChoice::Dark}) {
        const Platform::ThemeSource theme(choice);
        ThemeUtils::Follow(theme);
        const QColor stripe =
            choice == Platform::ThemeChoice::Dark ? QColor(255, 255, 255, 25) : QColor(0, 0, 0, 25);
        EXPECT_EQ(ThemeUtils::IsDarkTheme(), choice == Platform::ThemeChoice::Dark);
        // Rows count from 0, so the first row is striped. An alpha of 25 out of 255 is about a
        // tenth: black over the light theme, white over the dark one.
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(ThemeUtils::GetBackgroundColor(row), row % 2 == 0 ? stripe : QColor(Qt::transparent))
                << row;
    }
}

TEST(AppVersionTest, IsFiveZeroWithTheBuildDayCountedFromTheYear2000)
{
    const auto version = Platform::PackageInfo().Version();
    EXPECT_EQ(version[0], 5);
    EXPECT_EQ(version[1], 0);
    EXPECT_EQ(version[3], 0);
    // The about page reads the build number as the day of the build.
    const QDate built = QDate(2000, 1, 1).addDays(version[2]);
    EXPECT_GE(built, QDate(2026, 1, 1));
    EXPECT_LE(built, QDate::currentDate().addDays(1));
    EXPECT_EQ(Platform::PackageInfo::VersionText(), QStringLiteral("5.0.%1.0").arg(version[2]));
}

} // namespace
} // namespace Tovrin::Search::App
