/*
 * Checks how the common query keys are written and when they are left out, first through the
 * static helpers and then through a builder wired to the AppFacts fakes. The server in the last
 * test is there to give AppFacts its address.
 */
#include "backend/common/BaseQueryBuilder.h"

#include <gtest/gtest.h>

#include "backend/BackendTesting.h"
#include "base/Http/HttpUtils.h"

namespace Tovrin::Search::Common {
namespace {

TEST(BaseQueryBuilderTest, VersionTravelsAsMajorAndTwoMinorDigits)
{
    const std::pair<App::PackageVersion, QString> cases[] = {
        {{2, 5, 0, 0}, u"205"_qs},
        {{3, 12, 1, 0}, u"312"_qs},
        {{10, 0, 1, 0}, u"1000"_qs},
        {{1, 123, 0, 0}, u"1123"_qs},
    };
    for (const auto& [version, expected] : cases)
        EXPECT_EQ(BaseQueryBuilder::FormatVersion(version), expected) << expected.toStdString();
}

TEST(BaseQueryBuilderTest, PositionsHaveSixDecimalsAndGroupedThousands)
{
    // The sixth decimal is rounded, and the rounding may carry through: -179.9999996 becomes
    // -180.000000.
    const std::pair<double, QString> cases[] = {
        {55.75, u"55.750000"_qs}, {-0.1234567, u"-0.123457"_qs},     {1500, u"1,500.000000"_qs},
        {0, u"0.000000"_qs},      {-179.9999996, u"-180.000000"_qs}, {1234567.5, u"1,234,567.500000"_qs},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(BaseQueryBuilder::NormalizeTo6Decimals(value), expected) << value;
}

TEST(BaseQueryBuilderTest, PositionKeysComeAllThreeOrNone)
{
    Http::QueryParameters query{{u"part"_qs, u"a"_qs}};
    // An unknown position leaves the query as it was, with its one entry.
    BaseQueryBuilder::SetPosition(query, std::nullopt);
    EXPECT_EQ(query.Size(), 1u);

    BaseQueryBuilder::SetPosition(query, Platform::Geoposition{55.7558, 37.6173, 30.0, {}});
    EXPECT_EQ(Http::HttpUtils::ToQueryString(query, u"?"_qs),
              u"?part=a&lat=55.755800&lon=37.617300&location_accuracy=30.000000");
}

TEST(BaseQueryBuilderTest, CommonKeysAreReadAtEachCall)
{
    Standin::Server server;
    Testing::AppFacts facts{server};
    // A whole scale is written without decimals, as scalefactor=2.
    facts.screen.info.scale = 2.0;
    const BaseQueryBuilder builder{facts.application, facts.deviceInfo, facts.hosts,
                                   facts.locale,      facts.location,   facts.uuids};

    // The whole string is compared, so the order of the keys counts as well. The colon in pid2
    // travels escaped as %3A.
    const QString common =
        u"?app_version=502&app_platform=wp&app_id=Tovrin.Search"
        u"&pid=6f1c1f8e-2b1f-4a55-9d7e-0f4c8a6b2d11&pid2=7%3A6f1c1f8e-2b1f-4a55-9d7e-0f4c8a6b2d11"
        u"&scalefactor=2"_qs;
    EXPECT_EQ(Http::HttpUtils::ToQueryString(builder.GetAppAndDeviceParameters(), u"?"_qs), common);
    EXPECT_EQ(Http::HttpUtils::ToQueryString(builder.GetParameters(), u"?"_qs), common + u"&lang=en-US"_qs);

    facts.uuids.stored = u""_qs;
    EXPECT_EQ(Http::HttpUtils::ToQueryString(builder.GetParameters(), u"?"_qs), common + u"&lang=en-US"_qs);
    // The builder is not rebuilt: the new values show up because it asks its providers at each
    // call. The uuid goes before lang.
    facts.uuids.stored = u"u-1"_qs;
    facts.locale.locale = u"ru-RU"_qs;
    EXPECT_EQ(Http::HttpUtils::ToQueryString(builder.GetParameters(), u"?"_qs),
              common + u"&uuid=u-1&lang=ru-RU"_qs);
}

} // namespace
} // namespace Tovrin::Search::Common
