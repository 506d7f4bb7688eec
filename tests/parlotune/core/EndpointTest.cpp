/*
 * Checks how Endpoint splits a URL into host, port and TLS flag, and that HttpEndpoint adds a
 * method, parameters and headers on top. The URL table runs through one parameterized test, so a
 * new form of URL needs only a new Case.
 */
#include "parlotune/core/Endpoint.h"

#include <gtest/gtest.h>

namespace Parlotune {
namespace {

struct Case
{
    const char* url;
    const char* host;
    int32_t port;
    bool ssl;
};

class EndpointParsing : public testing::TestWithParam<Case>
{};

TEST_P(EndpointParsing, DerivesHostPortAndTls)
{
    const Case& c = GetParam();
    const Endpoint endpoint(c.url, Endpoint::Tcp);
    EXPECT_EQ(endpoint.getHost(), c.host);
    EXPECT_EQ(endpoint.getPort(), c.port);
    EXPECT_EQ(endpoint.isSsl(), c.ssl);
    // The text is kept as given, even when its port was rejected or its scheme is in upper case.
    EXPECT_EQ(endpoint.getUrl(), c.url);
    EXPECT_EQ(endpoint.getType(), Endpoint::Tcp);
}

// Without a usable port the scheme decides: https gives 443, and http or no scheme gives 80.
// Colons inside the brackets of an IPv6 address do not start a port, and the brackets stay in the
// host.
INSTANTIATE_TEST_SUITE_P(
    Urls, EndpointParsing,
    testing::Values(Case{"https://asr.example:8443/path", "asr.example", 8443, true},
                    Case{"http://asr.example/p", "asr.example", 80, false},
                    Case{"https://asr.example", "asr.example", 443, true},
                    Case{"10.0.0.7", "10.0.0.7", 80, false}, Case{"[::1]:8080", "[::1]", 8080, false},
                    Case{"http://h.example/p?x=1&y=2", "h.example", 80, false},
                    // The scheme's letter case does not matter: this is TLS, not a host "HTTPS".
                    Case{"HTTPS://Secure.example", "Secure.example", 443, true},
                    // An explicit port that no socket can use counts as absent.
                    Case{"http://h.example:99999999999", "h.example", 80, false},
                    Case{"https://h.example:0", "h.example", 443, true}, Case{"", "", 80, false},
                    Case{"://", "", 80, false}));

TEST(HttpEndpoint, KeepsItsMapsAndIsAnHttpEndpoint)
{
    const HttpEndpoint endpoint("https://start.example/startup", {{"b", "2"}, {"a", "1"}}, {{"X", "y"}});
    EXPECT_EQ(endpoint.getType(), Endpoint::Http);
    EXPECT_EQ(endpoint.getMethod(), HttpEndpoint::Get);
    // "b" is passed first, yet "a" comes out first: parameters are ordered by name.
    EXPECT_EQ(endpoint.getParameters().begin()->first, "a");
    EXPECT_EQ(endpoint.getHeaders().at("X"), "y");
    EXPECT_EQ(endpoint.getPort(), 443);
}

} // namespace
} // namespace Parlotune
