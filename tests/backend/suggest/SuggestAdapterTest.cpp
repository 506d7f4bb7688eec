/*
 * Checks how SuggestAdapter::Convert turns a parsed JSON answer into suggestion items whose class
 * depends on the members an entry carries: a link makes a navigation item, a description without a
 * link a fact, and a query alone a plain item. Parse supplies the input as an optional, which
 * Convert takes as it is.
 */
#include "backend/suggest/SuggestAdapter.h"

#include <gtest/gtest.h>

namespace Tovrin::Search::Suggest {
namespace {

using namespace Models;

std::optional<Dto::SuggestResponse> Parse(std::string_view json)
{
    return Serialization::ReadJson<Dto::SuggestResponse>(json);
}

TEST(SuggestAdapterTest, KindsFollowFromTheMembersPresent)
{
    const auto model = SuggestAdapter::Convert(Parse(R"({"request_id":"r-1","suggests":[
        {"query":"tovrin mail","link":"https://mail.tovrin.example","visibleLink":"mail.tovrin.example","description":"Mail"},
        {"query":"capital of austria","description":"Vienna"},
        {"query":"pizza"},
        {"query":"","link":"https://empty.example"},
        null,
        {"link":"https://no-query.example"},
        {"query":"empty link","link":""}
    ]})"));

    EXPECT_EQ(model.RequestId, u"r-1");
    // Seven entries go in and four come out: the null one and those with an empty or missing query
    // are dropped, which moves the entry with the empty link to index 3.
    ASSERT_EQ(model.Items.size(), 4u);

    const auto* nav = dynamic_cast<const NavSuggestItemModel*>(model.Items[0].get());
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->Text, u"tovrin mail");
    EXPECT_EQ(nav->Link, u"https://mail.tovrin.example");
    EXPECT_EQ(nav->VisibleLink, u"mail.tovrin.example");
    EXPECT_EQ(nav->Description, u"Mail");

    const auto* fact = dynamic_cast<const FactSuggestItemModel*>(model.Items[1].get());
    ASSERT_TRUE(fact);
    EXPECT_EQ(fact->Description, u"Vienna");

    const SuggestItemModel& plain = *model.Items[2];
    // The exact type is compared because a dynamic_cast to the base class would succeed for the
    // derived items as well.
    EXPECT_EQ(typeid(plain), typeid(SuggestItemModel));
    EXPECT_EQ(model.Items[2]->Text, u"pizza");
    // A link that is present but empty still makes a navigation suggestion.
    EXPECT_TRUE(dynamic_cast<const NavSuggestItemModel*>(model.Items[3].get()));
}

TEST(SuggestAdapterTest, NullOrBareAnswersGiveAnEmptyModel)
{
    const auto fromNull = SuggestAdapter::Convert(Parse("null"));
    EXPECT_TRUE(fromNull.Items.empty());
    EXPECT_TRUE(fromNull.RequestId.isNull());

    const auto withoutList = SuggestAdapter::Convert(Parse(R"({"request_id":"r-2","suggests":null})"));
    EXPECT_TRUE(withoutList.Items.empty());
    EXPECT_EQ(withoutList.RequestId, u"r-2");
}

} // namespace
} // namespace Tovrin::Search::Suggest
