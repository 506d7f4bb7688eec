/*
 * Checks that SelectNotNull gives a lazy range which applies a function to each element and leaves
 * out absent results. A call counter shows when the function runs, and optionals, shared pointers
 * and raw pointers serve as its results.
 */
#include "base/Common/CollectionUtils.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <QList>
#include <QString>

namespace Tovrin::Common {
namespace {

// Checked while compiling: the result must work as an input range, which is what range-based loops
// and standard range algorithms need.
static_assert(std::ranges::input_range<decltype(CollectionUtils::SelectNotNull(
                  std::declval<std::vector<int>&>(), [](int) { return std::optional<int>(); }))>);

TEST(CollectionUtilsTest, SelectNotNullLeavesOutAbsentResultsLazily)
{
    const QList<QString> source{u"1"_qs, u"x"_qs, u"3"_qs, u""_qs, u"5"_qs};
    int calls = 0;
    auto numbers =
        CollectionUtils::SelectNotNull(source, [&calls](const QString& text) -> std::optional<int> {
            ++calls;
            bool ok = false;
            const int value = text.toInt(&ok);
            return ok ? std::optional(value) : std::nullopt;
        });
    EXPECT_EQ(calls, 0); // nothing runs before the first step

    auto it = numbers.begin();
    // Reading the value must not call the function again; the result found by begin has to be
    // kept.
    EXPECT_EQ(*it, 1);
    EXPECT_EQ(calls, 1);
    // This one step makes two calls, for "x", which is dropped, and for "3", so the counter goes
    // from 1 to 3. The last two calls are for the empty text and "5".
    ++it;
    EXPECT_EQ(*it, 3);
    EXPECT_EQ(calls, 3); // once per element, never twice

    std::vector<int> rest;
    for (++it; it != numbers.end(); ++it)
        rest.push_back(*it);
    EXPECT_EQ(rest, std::vector<int>{5});
    EXPECT_EQ(calls, 5);
}

TEST(CollectionUtilsTest, SelectNotNullOverPointersAndEmptySources)
{
    const std::vector<int> source{1, 2, 3, 4};
    std::vector<int> evens;
    // An optional is unwrapped, as the test above shows, but a pointer is passed on as a pointer,
    // so the loop has to dereference it.
    for (const auto& pointer : CollectionUtils::SelectNotNull(
             source, [](int n) { return n % 2 == 0 ? std::make_shared<int>(n) : std::shared_ptr<int>(); }))
        evens.push_back(*pointer);
    EXPECT_EQ(evens, (std::vector<int>{2, 4}));

    // An empty source and one whose results are all absent must look the same to a caller: begin
    // equals end at once.
    auto none = CollectionUtils::SelectNotNull(std::vector<int>{}, [](int n) { return std::optional(n); });
    EXPECT_TRUE(none.begin() == none.end());
    auto allAbsent = CollectionUtils::SelectNotNull(source, [](int) { return static_cast<int*>(nullptr); });
    EXPECT_TRUE(allAbsent.begin() == allAbsent.end());
}

} // namespace
} // namespace Tovrin::Common
