/*
 * Checks how keys and other arguments are judged at the entry points: the key validator by itself,
 * then the static facade, the markup bootstrapper and the logger. MessageOf turns an expected
 * exception into its text, so the tests compare the exact message and not just the type.
 * ArgumentException means that a call was refused by its checks, and InvalidOperationException
 * that it went on to need the SDK.
 */
#include <gtest/gtest.h>

#include "analytics/ApiKeyValidator.h"
#include "analytics/Bootstrapper.h"
#include "analytics/Log/TessavoLogger.h"
#include "analytics/TovrinTessavo.h"
#include "platform/Errors.h"

namespace Tovrin::Tessavo {
namespace {

// The facade's argument checks come before the SDK exists. This program never gives the SDK its
// environment, so building it fails: a call that got past its checks would show as that failure.
// The facade over a real SDK is driven in a child process (ReportingProcessTest).

template <typename Exception, typename Call> std::string MessageOf(Call call)
{
    // An exception of an unrelated type is not caught here and fails the calling test. A call that
    // throws nothing gives a text that matches none of the expected messages.
    try {
        call();
    } catch (const Exception& error) {
        return error.what();
    }
    return "no failure";
}

TEST(ApiKeyValidatorTest, AcceptsTheFormsOfAGuid)
{
    struct Case
    {
        const char* key;
        bool valid;
    };
    // Hyphens may be left out and letters may have either case. Braces or parentheses may enclose
    // the key, but the two ends have to match, as the row with { and ) shows.
    const Case cases[] = {
        {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
        {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
        {"{0f8fad5b-d9cb-469f-a165-70867728950e}", true},
        {"(0f8fad5b-d9cb-469f-a165-70867728950e)", true},
        {"0f8fad5bd9cb469fa16570867728950e", true},
        {"0f8fad5b-d9cb-469f-a165-70867728950", false}, // 35 characters
        {"0f8fad5b-d9cb-469f-a165-70867728950g", false},
        {"{0f8fad5b-d9cb-469f-a165-70867728950e)", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApiKeyValidator::IsApiKeyValid(QString::fromLatin1(c.key)), c.valid) << c.key;
    // The parameter is optional, and an absent key is as invalid as the empty one in the table.
    EXPECT_FALSE(ApiKeyValidator::IsApiKeyValid(std::nullopt));
}

TEST(TovrinTessavoTest, ABadKeyIsRefusedBeforeTheSdkIsBuilt)
{
    for (const char* key : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "not a key"})
        EXPECT_EQ(MessageOf<ArgumentException>([&] { TovrinTessavo::Activate(QString::fromLatin1(key)); }),
                  "apiKey")
            << key;
    // The numeric argument ends in the same refusal as malformed text.
    EXPECT_EQ(MessageOf<ArgumentException>([] { TovrinTessavo::Start(12345); }), "apiKey");
    EXPECT_EQ(TovrinTessavo::LibraryVersion(), QVersionNumber(2, 2));
}

TEST(TovrinTessavoTest, AFailedBuildLeavesNoServiceAndIsTriedAgain)
{
    // All three calls run in one process, and each has to fail anew. A half-built service kept
    // from an earlier attempt would let a later call through.
    EXPECT_THROW(TovrinTessavo::TessavoService(), InvalidOperationException);
    EXPECT_THROW(TovrinTessavo::ReportEvent(QStringLiteral("e")), InvalidOperationException);
    EXPECT_THROW(TovrinTessavo::Activate(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")),
                 InvalidOperationException)
        << "a valid key gets as far as building the SDK";
}

TEST(BootstrapperTest, AKeySetInMarkupIsCheckedThenActivates)
{
    Bootstrapper bootstrapper;
    // A missing key and a malformed one have different messages, and neither is kept: ApiKey() is
    // still empty after both calls.
    EXPECT_EQ(MessageOf<ArgumentException>([&] { bootstrapper.SetApiKey(QString()); }),
              "ApiKey not specified");
    EXPECT_EQ(MessageOf<ArgumentException>([&] { bootstrapper.SetApiKey(QStringLiteral("0f8fad5b")); }),
              "ApiKey must be a valid GUID(string with format xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx of "
              "hexadecimal digits)");
    EXPECT_TRUE(bootstrapper.ApiKey().isEmpty());
    const QString key = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_THROW(bootstrapper.SetApiKey(key), InvalidOperationException) << "it went on to activate";
    // The key is kept although activation threw. That is why the next call sees the same key and
    // returns without trying to activate again.
    EXPECT_EQ(bootstrapper.ApiKey(), key);
    EXPECT_NO_THROW(bootstrapper.SetApiKey(key)) << "the same key again changes nothing";
}

TEST(TessavoLoggerTest, EmptyArgumentsAreRefusedAndNothingIsReported)
{
    Log::TessavoLogger sink;
    // An empty key is refused under the name key, a malformed one under apiKey, which is also the
    // text that Activate gives.
    EXPECT_EQ(MessageOf<ArgumentException>([&] { sink.Init(QString()); }), "key");
    EXPECT_EQ(MessageOf<ArgumentException>([&] { sink.Init(QStringLiteral("malformed")); }), "apiKey");
    EXPECT_EQ(MessageOf<ArgumentException>([&] { sink.LogEvent(QString()); }), "message");
    // MessageOf returns only what(), while this check needs ParamName(), so the catch is written
    // out.
    try {
        sink.LogError(QStringLiteral("m"), nullptr);
        ADD_FAILURE() << "an error without an exception was taken";
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "exception");
    }
    // The crash channel never fails the code that crashed, not even without an SDK.
    EXPECT_NO_THROW(sink.LogCrash(std::make_exception_ptr(std::runtime_error("boom"))));
}

} // namespace
} // namespace Tovrin::Tessavo
