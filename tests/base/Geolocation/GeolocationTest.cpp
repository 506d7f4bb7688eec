/*
 * Pins the rules for points on the globe: which coordinates may be built, when two of them are
 * equal, how far apart they are and how platform positions convert. Equality and distance are tied
 * together, since points that count as equal must be exactly 0 metres apart. Other distances carry
 * a tolerance in metres.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "base/Geolocation/GeoCoordinate.h"
#include "base/Geolocation/GeolocationUtils.h"
#include "platform/Errors.h"

namespace Tovrin::Geolocation {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(GeoCoordinateTest, RangesAreCheckedLatitudeFirst)
{
    EXPECT_NO_THROW(GeoCoordinate(90, -180));
    EXPECT_NO_THROW(GeoCoordinate(-90, 180));
    struct Case
    {
        double latitude;
        double longitude;
        const char* parameter;
    };
    // The first row breaks both ranges and still expects latitude, which fixes the order of the
    // checks. NaN compares false with both bounds, so a check of the form value < low || value >
    // high would let it in.
    const Case cases[] = {
        {90.0001, 200, "latitude"}, {-90.0001, 0, "latitude"},   {NaN, 0, "latitude"},
        {0, 180.0001, "longitude"}, {0, -180.0001, "longitude"}, {0, NaN, "longitude"},
    };
    for (const auto& c : cases) {
        try {
            GeoCoordinate(c.latitude, c.longitude);
            ADD_FAILURE() << c.latitude << ", " << c.longitude << " was accepted";
        } catch (const ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), c.parameter) << c.latitude << ", " << c.longitude;
        }
    }
}

TEST(GeoCoordinateTest, EqualWithinATenBillionthOfADegree)
{
    const GeoCoordinate point(55.75, 37.61);
    // The shift of 0.5e-10 stays inside the tolerance of 1e-10, and 2e-10 falls outside it on
    // either axis.
    EXPECT_EQ(point, GeoCoordinate(55.75 + 0.5e-10, 37.61 - 0.5e-10));
    EXPECT_NE(point, GeoCoordinate(55.75 + 2e-10, 37.61));
    EXPECT_NE(point, GeoCoordinate(55.75, 37.61 + 2e-10));
    EXPECT_EQ(std::hash<GeoCoordinate>{}(point), std::hash<GeoCoordinate>{}(GeoCoordinate(55.75, 37.61)));
    EXPECT_EQ(GeolocationUtils::GetDistanceTo(point, GeoCoordinate(55.75 + 0.5e-10, 37.61)), 0.0);
}

TEST(GeolocationUtilsTest, DistancesOnTheEllipsoid)
{
    struct Case
    {
        GeoCoordinate source;
        GeoCoordinate destination;
        double metres;
        double tolerance;
    };
    // The meridian degree is about 745 m shorter than the equator degree, far more than the 5 m
    // allowed, so a plain sphere can't satisfy both rows.
    const Case cases[] = {
        {{0, 0}, {1, 0}, 110574.0, 5.0}, // one degree of the meridian at the equator
        {{0, 0}, {0, 1}, 111319.5, 5.0}, // one degree of the equator
        {{1, 0}, {0, 0}, 110574.0, 5.0}, // the same backwards
        {{55.7558, 37.6173}, {59.9343, 30.3351}, 635000.0, 3000.0}, // two capitals, about 635 km
    };
    for (const auto& c : cases) {
        const double distance = GeolocationUtils::GetDistanceTo(c.source, c.destination);
        EXPECT_NEAR(distance, c.metres, c.tolerance)
            << c.source.Latitude() << "," << c.source.Longitude() << " to " << c.destination.Latitude() << ","
            << c.destination.Longitude();
    }
    // The program's own degree factor, not pi / 180.
    EXPECT_DOUBLE_EQ(GeolocationUtils::DegToRad(180), 180 * 0.0174532925199389);
    // 180 times the factor is about 8e-13 below pi, so a switch to M_PI / 180 would fail here.
    EXPECT_NE(GeolocationUtils::DegToRad(180), M_PI);
}

TEST(GeolocationUtilsTest, SafeDiv)
{
    EXPECT_EQ(GeolocationUtils::SafeDiv(6, 3), 2);
    EXPECT_EQ(GeolocationUtils::SafeDiv(0, 0), 1);
    EXPECT_EQ(GeolocationUtils::SafeDiv(5, 0), 0);
    EXPECT_EQ(GeolocationUtils::SafeDiv(-5, 0), 0);
}

TEST(GeolocationUtilsTest, PlatformPositionsWithoutAPointGiveNothing)
{
    EXPECT_EQ(GeolocationUtils::ToGeoCoordinate(QGeoCoordinate(48.2082, 16.3738)),
              GeoCoordinate(48.2082, 16.3738));
    EXPECT_EQ(GeolocationUtils::ToGeoCoordinate(QGeoCoordinate(48.2082, 16.3738, 170)),
              GeoCoordinate(48.2082, 16.3738));
    // An unset platform coordinate and one with latitude 91 are both invalid to Qt and give
    // nothing instead of an exception. The point 0, 0 is a real one and must not be taken for a
    // missing value.
    EXPECT_FALSE(GeolocationUtils::ToGeoCoordinate(QGeoCoordinate()));
    EXPECT_FALSE(GeolocationUtils::ToGeoCoordinate(QGeoCoordinate(91, 0)));
    EXPECT_FALSE(GeolocationUtils::ToGeoCoordinate(std::optional<QGeoCoordinate>()));
    EXPECT_TRUE(GeolocationUtils::ToGeoCoordinate(std::optional<QGeoCoordinate>(QGeoCoordinate(0, 0))));
}

} // namespace
} // namespace Tovrin::Geolocation
