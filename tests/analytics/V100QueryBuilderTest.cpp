/*
 * Compares the query builder's addresses and parameter texts with exact strings derived from the
 * fakes, and checks that each session's parameter text is kept until it is saved. Tests change the
 * fakes' public fields between calls, which shows what the builder reads anew and what it holds on
 * to. The controller test swaps in a counting builder and a real storage in a temporary folder, so
 * a second controller can read what the first one saved.
 */
#include "analytics/V100QueryBuilder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "analytics/DTO/UlongToStringDictSerializer.h"
#include "analytics/Platform/LocalFolderStorage.h"
#include "analytics/SessionsRequestParametersController.h"
#include "analytics/TessavoExceptions.h"
#include "fakes/AnalyticsFakes.h"
#include "support/Await.h"

namespace Tovrin::Tessavo {
namespace {

using Tovrin::Testing::Await;

class V100QueryBuilderTest : public testing::Test
{
protected:
    // The fake starts without a key, and a missing key leaves its parameter out of the text.
    V100QueryBuilderTest() { apiKey.key = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"); }

    Testing::FakeFacts facts;
    Testing::MemoryConfigRepository config;
    Testing::FakeApiKeyProvider apiKey;
    V100QueryBuilder builder{facts, config, facts, apiKey, facts, facts};
};

TEST_F(V100QueryBuilderTest, ParametersComeInTheirOrderWithoutBlankValues)
{
    EXPECT_EQ(
        Await(builder.GetServerIndependentRequestParametersAsync()),
        QStringLiteral("deviceid=adv-id&app_platform=WindowsStore&app_version_name=5.0.3.0&app_build_number=3"
                       "&analytics_sdk_version=202&client_analytics_sdk_version=6"
                       "&api_key_128=0f8fad5b-d9cb-469f-a165-70867728950e&app_id=Tovrin.Search&manufacturer=M"
                       "&model=X&os_version=10.0.14393.0&screen_width=1080&screen_height=1920&screen_dpi=96"
                       "&scalefactor=1.4&locale=ru-RU&device_type=phone&ver=1&app_framework=native"));

    // The device facts are fetched once; key, locale and state are read anew.
    facts.device.DeviceId.clear();
    // The key provider and the configuration are shared with the second builder below, so clearing
    // the key here takes api_key_128 out of its text.
    apiKey.key.reset();
    facts.locale = QStringLiteral(" ");
    // A version of two parts has no build number, so app_build_number is absent below; 5.1.7
    // further down brings it back as 7.
    config.config.CustomAppVersion = QStringLiteral("5.1");
    Testing::FakeFacts otherDevice;
    otherDevice.device.DeviceId.clear();
    otherDevice.device.DeviceFamily = QStringLiteral("Windows.Unknown");
    // A space, & and # would break the query if they went in raw; they come out as %20, %26 and
    // %23.
    otherDevice.device.DeviceName = QStringLiteral("Model & Co #1");
    otherDevice.device.ScaleFactor = 1.0f;
    V100QueryBuilder fresh{otherDevice, config, otherDevice, apiKey, otherDevice, otherDevice};
    // Cleared after the builder is constructed: the text below has no locale, so it is read at the
    // call.
    otherDevice.locale = QString();
    EXPECT_EQ(Await(fresh.GetServerIndependentRequestParametersAsync()),
              QStringLiteral("app_platform=WindowsStore&app_version_name=5.1&analytics_sdk_version=202"
                             "&client_analytics_sdk_version=6&app_id=Tovrin.Search&manufacturer=M"
                             "&model=Model%20%26%20Co%20%231&os_version=10.0.14393.0&screen_width=1080"
                             "&screen_height=1920&screen_dpi=96&scalefactor=1&ver=1&app_framework=native"));
    EXPECT_TRUE(Await(builder.GetServerIndependentRequestParametersAsync())
                    .startsWith(QStringLiteral("deviceid=adv-id")));
    // The first builder's device id was cleared after its first call, yet it still sends adv-id.
    // The second builder's fetch is counted in otherDevice, not here.
    EXPECT_EQ(facts.deviceCalls, 1);

    config.config.CustomAppVersion = QStringLiteral("5.1.7");
    EXPECT_TRUE(Await(builder.GetServerIndependentRequestParametersAsync())
                    .contains(QStringLiteral("&app_version_name=5.1.7&app_build_number=7&")));
}

TEST_F(V100QueryBuilderTest, ReportAddressPutsTheCurrentUuidFirstOnTheReportHost)
{
    // The fake configuration starts without a report address.
    EXPECT_THROW(Await(builder.GetReportUriAsync()), TessavoConfigException);
    config.config.ReportUrl = QStringLiteral("ftp://report.tovrin.example");
    EXPECT_THROW(Await(builder.GetReportUriAsync()), TessavoConfigException)
        << "only http and https are report hosts";

    // Scheme, host and port are taken over, while the configured path and query give way to
    // /report and the builder's own query.
    config.config.ReportUrl = QStringLiteral("https://report.tovrin.example:8443/some/path?q=1");
    config.config.UUID = QStringLiteral("abc");
    const struct
    {
        const char* parameters;
        const char* expected;
    } cases[] = {
        {"deviceid=d&model=a%26b",
         "https://report.tovrin.example:8443/report?uuid=abc&deviceid=d&model=a%26b"},
        {"", "https://report.tovrin.example:8443/report?uuid=abc"},
    };
    for (const auto& c : cases) {
        // The parameters arrive already encoded, so a%26b must stay as it is and not become
        // a%2526b. An empty text adds no trailing &.
        const QUrl uri = Await(builder.GetReportUriAsyncForServerIndependentRequestParameters(
            QString::fromLatin1(c.parameters)));
        EXPECT_EQ(uri.toString(QUrl::FullyEncoded), QString::fromLatin1(c.expected));
    }
    config.config.UUID.reset();
    // Without a UUID the query starts with the & that precedes the parameters, and both checks
    // below expect that form.
    EXPECT_EQ(
        Await(builder.GetReportUriAsyncForServerIndependentRequestParameters(QStringLiteral("deviceid=d")))
            .toString(QUrl::FullyEncoded),
        QStringLiteral("https://report.tovrin.example:8443/report?&deviceid=d"));
    EXPECT_TRUE(Await(builder.GetReportUriAsync()).query().startsWith(QStringLiteral("&deviceid=adv-id&")));
}

TEST_F(V100QueryBuilderTest, StartupAddressHasItsFixedPrefixAndTheUuidLast)
{
    config.config.UUID = QStringLiteral("abc");
    const QUrl uri = Await(builder.GetStartupUriAsync());
    // protocol_version stands in the fixed prefix and again among the parameters, so the count of
    // 15 below includes it twice. app_platform is winrt, from StartupPlatform, whereas the report
    // parameters carry OSPlatform.
    EXPECT_EQ(
        uri.toString(QUrl::FullyEncoded),
        QStringLiteral("https://startup.tovrin.example/analytics/startup?protocol_version=2&query_hosts=1"
                       "&deviceid=adv-id&protocol_version=2&locale=ru-RU&app_platform=winrt"
                       "&analytics_sdk_version=202&analytics_sdk_version_name=2.2&manufacturer=M&model=X"
                       "&os_version=10.0.14393.0&screen_width=1080&screen_height=1920&app_id=Tovrin.Search"
                       "&uuid=abc"));
    EXPECT_EQ(QUrlQuery(uri).queryItems().size(), 15);

    // A UUID of spaces counts as missing, so app_id ends the query.
    config.config.UUID = QStringLiteral("  ");
    config.config.CustomStartupUrl = QStringLiteral("http://127.0.0.1:8080/own/path");
    const QUrl custom = Await(builder.GetStartupUriAsync());
    EXPECT_EQ(custom.toString(QUrl::RemoveQuery), QStringLiteral("http://127.0.0.1:8080/analytics/startup"));
    EXPECT_TRUE(custom.query().endsWith(QStringLiteral("&app_id=Tovrin.Search")));

    // Text that gives no usable address leads back to the host provider's address instead of an
    // error.
    config.config.CustomStartupUrl = QStringLiteral("not an address");
    EXPECT_EQ(Await(builder.GetStartupUriAsync()).host(), QStringLiteral("startup.tovrin.example"));
}

TEST(VersionStringAdapter, KeepsTwoDigitsOfTheMinorNumber)
{
    // The minor number fills exactly two digits: 2.2 gives 2 and 02, while 1.123 keeps the 12 of
    // 123 and gives 112.
    for (const auto& [version, expected] :
         {std::pair{"2.2", "202"}, {"3.15", "315"}, {"1.123", "112"}, {"10.5", "1005"}})
        EXPECT_EQ(Common::VersionStringAdapter::ToStartupString(
                      QVersionNumber::fromString(QString::fromLatin1(version))),
                  QString::fromLatin1(expected));
    // A value without a name gives nullopt rather than some default text.
    EXPECT_EQ(V100QueryBuilder::GetDeviceTypeName(Platform::DeviceType{0}), std::nullopt);
    EXPECT_EQ(V100QueryBuilder::GetDeviceTypeName(Platform::DeviceType{6}), std::nullopt);
    EXPECT_EQ(V100QueryBuilder::GetDeviceTypeName(Platform::DeviceType::DESKTOP), QStringLiteral("desktop"));
}

// Numbers its answers p=1, p=2 and so on, so a stored text tells which call made it.
struct CountingQueryBuilder final : IQueryBuilder
{
    QCoro::Task<QUrl> GetStartupUriAsync() override { co_return QUrl(); }
    QCoro::Task<QUrl> GetReportUriAsync() override { co_return QUrl(); }
    QCoro::Task<QUrl> GetReportUriAsyncForServerIndependentRequestParameters(QString) override
    {
        co_return QUrl();
    }
    QCoro::Task<QString> GetServerIndependentRequestParametersAsync() override
    {
        co_return QStringLiteral("p=%1").arg(++calls);
    }
    int calls = 0;
};

TEST(SessionsRequestParametersController, KeepsTheFirstTextOfEachSessionUntilSaved)
{
    QTemporaryDir folder;
    DTO::UlongToStringDictSerializer serializer;
    Platform::LocalFolderStorage<DTO::SessionIdMap> storage{serializer, folder.path()};
    CountingQueryBuilder builder;
    // This must be the name under which the controller stores its map, or the damaged file would
    // go unread.
    const QString file = folder.filePath(QStringLiteral("Tovrin.Tessavo.SessionIDsToRequestParameters"));
    // A file with one identifier twice reads as nothing: the map starts empty.
    storage.Save(QStringLiteral("x"), {});
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray::fromHex("0100000000000000000000000100000000000000"
                                      "00000000"));
    damaged.close();

    SessionsRequestParametersController controller{storage, builder};
    // The second add of session 1 finds a text and builds none, so session 2 gets p=2 and the
    // count stays at 2. Removing session 7, which was not added, changes nothing.
    Await(controller.AddSessionAsync(1));
    Await(controller.AddSessionAsync(1));
    Await(controller.AddSessionAsync(2));
    Await(controller.RemoveSessionAsync(7));
    EXPECT_EQ(builder.calls, 2);
    auto copy = Await(controller.GetSessionIDsToRequstParametersDictAsync());
    EXPECT_EQ(copy, (DTO::SessionIdMap{{1, QStringLiteral("p=1")}, {2, QStringLiteral("p=2")}}));
    // Emptying the returned map must leave the controller's own two entries in place.
    copy.clear();
    EXPECT_EQ(Await(controller.GetSessionIDsToRequstParametersDictAsync()).size(), 2u);
    // 24 bytes is the length of the damaged content written above.
    EXPECT_EQ(QFileInfo(file).size(), 24) << "nothing is written before SaveAsync";

    Await(controller.RemoveSessionAsync(1));
    Await(controller.SaveAsync());
    // A new controller starts with nothing in memory, and a newly built text would be p=3, so p=2
    // can come from the file alone.
    SessionsRequestParametersController next{storage, builder};
    EXPECT_EQ(Await(next.GetSessionIDsToRequstParametersDictAsync()),
              (DTO::SessionIdMap{{2, QStringLiteral("p=2")}}));
}

} // namespace
} // namespace Tovrin::Tessavo
