/*
 * Checks that HostType members and their names convert both ways, and how strictly a name is
 * matched.
 */
#include "backend/common/HostType.h"

#include <gtest/gtest.h>

namespace Tovrin::Search::Common {
namespace {

TEST(HostTypeTest, EveryMemberNameReadsBack)
{
    const std::pair<HostType, QString> members[] = {
        {HostType::Logs, u"Logs"_qs},       {HostType::Kavlo, u"Kavlo"_qs},
        {HostType::Search, u"Search"_qs},   {HostType::Startup, u"Startup"_qs},
        {HostType::Suggest, u"Suggest"_qs},
    };
    for (const auto& [member, name] : members) {
        EXPECT_EQ(ToString(member), name);
        EXPECT_EQ(ParseHostType(name), member) << name.toStdString();
        EXPECT_EQ(ParseHostType(name.toUpper(), Qt::CaseInsensitive), member) << name.toStdString();
    }
    // Pins the numeric value, so inserting or reordering members ahead of Suggest fails here.
    EXPECT_EQ(static_cast<int>(HostType::Suggest), 4);
}

TEST(HostTypeTest, OtherNamesAreNoMember)
{
    // Matching is exact by default; ignoring case has to be asked for.
    EXPECT_FALSE(ParseHostType(u"search"));
    EXPECT_EQ(ParseHostType(u"search", Qt::CaseInsensitive), HostType::Search);
    // Ignoring case loosens nothing else: a trailing blank, a member's number or a longer word is
    // still refused.
    for (const QStringView name : {u"", u"Search ", u"Serp", u"2", u"LogsX"})
        EXPECT_FALSE(ParseHostType(name, Qt::CaseInsensitive)) << name.toString().toStdString();
}

} // namespace
} // namespace Tovrin::Search::Common
