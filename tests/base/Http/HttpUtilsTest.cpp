/*
 * Checks how HttpUtils turns query parameters into form-encoded text, which errors it passes on to
 * the log, and how it refuses work without a network, then the two counters. The string tests
 * compare whole results. The error test goes through the shared LogRecorder, so it clears that
 * first and waits for delivery before it counts. The counter test runs four threads against a
 * single object.
 */
#include "base/Http/HttpUtils.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "../LogRecorder.h"
#include "base/Http/Counter.h"
#include "base/Http/DummyCounter.h"
#include "base/Http/NoConnectionException.h"
#include "platform/Errors.h"
#include "support/Await.h"

namespace Tovrin::Http {
namespace {

TEST(HttpUtilsTest, QueryStringKeepsOrderLeavesOutAbsentValuesAndEscapesValuesOnly)
{
    QueryParameters parameters{{u"part"_qs, u"a b&c"_qs}, {u"absent"_qs, std::nullopt}, {u"n"_qs, 2.5}};
    EXPECT_EQ(HttpUtils::ToQueryString(parameters, u"?"_qs), u"?part=a+b%26c&n=2.5"_qs);
    EXPECT_EQ(HttpUtils::ToQueryString({}, u"?"_qs), u"?"_qs);
    EXPECT_EQ(HttpUtils::ToQueryString({{u"only"_qs, std::nullopt}}, u"?"_qs), u"?"_qs);

    // Keys go out as they are; setting a key again keeps its place.
    parameters.Set(u"k[]"_qs, 1);
    parameters.Set(u"part"_qs, u"x"_qs);
    EXPECT_EQ(HttpUtils::ToQueryString(parameters, u""_qs), u"part=x&n=2.5&k[]=1"_qs);
}

TEST(HttpUtilsTest, FormatValueWritesInvariantTextAsAFormValue)
{
    // Text is escaped as it stands, so "1,500.000000" keeps its zeros and its comma becomes %2C,
    // while the double 2.0 shrinks to "2". The exponent sign of 1E+21 must become %2B, because a
    // bare plus in a form value means a space. The emoji is a surrogate pair in UTF-16 and has to
    // come out as one four-byte UTF-8 sequence.
    const struct
    {
        QueryValue value;
        QString expected;
    } cases[] = {
        {u"1,500.000000"_qs, u"1%2C500.000000"_qs},
        {u"ж"_qs, u"%D0%B6"_qs},
        {u"AZaz09-_.!*()"_qs, u"AZaz09-_.!*()"_qs},
        {u"a b+c/d?e=f%g~'"_qs, u"a+b%2Bc%2Fd%3Fe%3Df%25g%7E%27"_qs},
        {u"\U0001F600"_qs, u"%F0%9F%98%80"_qs},
        {2.0, u"2"_qs},
        {2.4, u"2.4"_qs},
        {-0.125, u"-0.125"_qs},
        {1e21, u"1E%2B21"_qs},
        {-7, u"-7"_qs},
        {qint64(1) << 40, u"1099511627776"_qs},
        {true, u"True"_qs},
        {false, u"False"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HttpUtils::FormatValue(c.value), c.expected) << c.expected.toStdString();
}

TEST(HttpUtilsTest, SendErrorDropsCancellationsAndMissingConnections)
{
    auto& log = Testing::LogRecorder::Instance();
    log.Clear();
    HttpUtils::SendError(std::make_exception_ptr(OperationCanceledException()));
    HttpUtils::SendError(std::make_exception_ptr(NoConnectionException()));
    // The error that must be logged goes last and gives the wait below something to end on; the
    // count of exactly one then shows that neither earlier error was recorded.
    HttpUtils::SendError(std::make_exception_ptr(std::runtime_error("reported")));

    ASSERT_TRUE(Testing::WaitUntil([&] { return log.ErrorCount() >= 1; }));
    const auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(errors[0].message.has_value());
    EXPECT_EQ(Testing::WhatOf(errors[0].exception), "reported");
}

TEST(HttpUtilsTest, ThrowIfNetworkUnavailable)
{
    struct Network : INetworkInformationProvider
    {
        bool available = true;
        bool IsNetworkAvailable() const override { return available; }
    } network;
    EXPECT_NO_THROW(HttpUtils::ThrowIfNetworkUnavailable(network));
    network.available = false;
    try {
        HttpUtils::ThrowIfNetworkUnavailable(network);
        FAIL() << "no error";
    } catch (const NoConnectionException& e) {
        EXPECT_STREQ(e.what(), "The Internet connection is not available");
    }
}

TEST(CounterTest, CountsAtomicallyAndNotifiesEveryChange)
{
    Counter counter;
    std::atomic<int> notifications = 0;
    // A direct connection runs the lambda in the emitting thread, hence the atomic. A queued one
    // would need an event loop, which this test never runs.
    QObject::connect(
        &counter, &ICounter::countChanged, &counter, [&] { ++notifications; }, Qt::DirectConnection);
    std::vector<std::jthread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                counter.Increment();
                counter.Decrement();
            }
        });
    // Destroying a jthread joins it, so the totals below are final: 4 threads × 1000 rounds × 2
    // changes = 8000.
    threads.clear();
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_EQ(notifications.load(), 8000);

    DummyCounter dummy;
    int dummyNotifications = 0;
    QObject::connect(&dummy, &ICounter::countChanged, [&] { ++dummyNotifications; });
    dummy.Increment();
    dummy.Increment();
    EXPECT_EQ(dummy.Count(), 0);
    EXPECT_EQ(dummyNotifications, 0);
}

} // namespace
} // namespace Tovrin::Http
