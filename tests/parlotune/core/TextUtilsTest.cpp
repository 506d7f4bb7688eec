/*
 * Pins the exact text produced by the URL and log helpers, comparing literal inputs with literal
 * outputs; log lines are caught by a temporary sink.
 */
#include "parlotune/core/TextUtils.h"

#include <gtest/gtest.h>
#include <vector>

#include "parlotune/core/Log.h"

namespace Parlotune {
namespace {

TEST(UrlEncode, FormEncoding)
{
    EXPECT_EQ(urlEncode("a b+c/d?e"), "a+b%2Bc%2Fd%3Fe");
    EXPECT_EQ(urlEncode("-_.!~*'()"), "-_.!~*'()");
    EXPECT_EQ(urlEncode("\xd0\xaf"), "%D0%AF");
    EXPECT_EQ(urlEncode("&=%"), "%26%3D%25");
    // The view holds three bytes, yet the output ends at the embedded NUL.
    EXPECT_EQ(urlEncode(std::string_view("a\0b", 3)), "a");
}

TEST(BuildUrl, AppendsEncodedParametersInNameOrder)
{
    EXPECT_EQ(buildUrl("http://h/p", {{"b", "2"}, {"a", "1"}}), "http://h/p?a=1&b=2");
    EXPECT_EQ(buildUrl("http://h/p", {}), "http://h/p");
    EXPECT_EQ(buildUrl("http://h/p?x", {{"k y", "v&w"}}), "http://h/p?x?k+y=v%26w");
}

TEST(EscapeForLog, BoundsAndEscapesOutsideBytes)
{
    EXPECT_EQ(escapeForLog("ok %s\n\x01\"\\\xff"), "ok %s\\x0A\\x01\\x22\\x5C\\xFF");
    EXPECT_EQ(escapeForLog("abcdef", 3), "abc...");
}

class LogCapture
{
public:
    LogCapture()
    {
        setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    // The sink holds a pointer to this object, so it must be replaced before the object goes.
    ~LogCapture() { setLogSink({}); }
    std::vector<std::string> lines;
};

TEST(LogMessage, RendersOneLineAtEveryLevelCutAt1023Bytes)
{
    LogCapture capture;
    logMessage(2, "%s: not initialized", "Parlotune::Initializer::start");
    logMessage(0, "%s", std::string(5000, 'x').c_str());

    ASSERT_EQ(capture.lines.size(), 2u);
    EXPECT_EQ(capture.lines[0], "Parlotune::Initializer::start: not initialized");
    // 5000 characters go in and 1023 come out, with no mark for the cut.
    EXPECT_EQ(capture.lines[1], std::string(1023, 'x'));
}

} // namespace
} // namespace Parlotune
