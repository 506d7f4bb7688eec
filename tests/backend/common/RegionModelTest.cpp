/*
 * Checks the JSON form of a region, written, read back and read from differently cased names.
 */
#include "backend/common/Models/RegionModel.h"

#include <gtest/gtest.h>

namespace Tovrin::Search::Common::Models {
namespace {

using Serialization::ReadJson;
using Serialization::WriteJson;

TEST(RegionModelTest, StoredUnderItsMemberNamesAndAnAbsentParentStaysAbsent)
{
    const RegionModel city{213, u"Москва"_qs, u"Россия"_qs};
    const RegionModel country{225, u"Россия"_qs, std::nullopt};

    // Comparing the whole text fixes the order of the members, unescaped Cyrillic, and null for an
    // absent parent.
    EXPECT_EQ(WriteJson(city), R"({"Id":213,"Name":"Москва","ParentName":"Россия"})");
    EXPECT_EQ(WriteJson(country), R"({"Id":225,"Name":"Россия","ParentName":null})");
    for (const RegionModel& region : {city, country})
        EXPECT_EQ(ReadJson<RegionModel>(WriteJson(region)), region);

    // Names are matched without regard to case, and a missing ParentName reads like null.
    const auto missing = ReadJson<RegionModel>(R"({"id":2,"name":"Санкт-Петербург"})");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Id, 2);
    EXPECT_EQ(missing->Name, u"Санкт-Петербург"_qs);
    EXPECT_FALSE(missing->ParentName);
}

} // namespace
} // namespace Tovrin::Search::Common::Models
