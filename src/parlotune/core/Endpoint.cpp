#include "parlotune/core/Endpoint.h"

#include <algorithm>
#include <charconv>
#include <regex>

namespace Parlotune {

namespace {

// The three patterns differ only in the captured part; the scheme is optional, so an address
// without one still yields its host and port. Letter case is ignored, so "HTTPS://" is a scheme.
constexpr auto Flags = std::regex::ECMAScript | std::regex::icase;

std::string capture(const std::string& url, const std::regex& pattern)
{
    std::smatch match;
    if (!std::regex_search(url, match, pattern) || !match[1].matched)
        return {};
    return match[1].str();
}

std::string scheme(const std::string& url)
{
    static const std::regex pattern(
        R"((?:(http|https)://)?(?:[\w\.-]+|\[.*\])(?::(?:\d+))?(?:[\w/\.\+\-_]*))", Flags);
    return capture(url, pattern);
}

std::string host(const std::string& url)
{
    static const std::regex pattern(
        R"((?:(?:http|https)://)?([\w\.-]+|\[.*\])(?::(?:\d+))?(?:[\w/\.\+\-_]*))", Flags);
    return capture(url, pattern);
}

std::string port(const std::string& url)
{
    static const std::regex pattern(
        R"((?:(?:http|https)://)?(?:[\w\.-]+|\[.*\])(?::(\d+))?(?:[\w/\.\+\-_]*))", Flags);
    return capture(url, pattern);
}

bool isHttps(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "https";
}

int32_t portOf(const std::string& url, bool ssl)
{
    const int32_t fallback = ssl ? 443 : 80;
    const std::string text = port(url);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > 65535)
        return fallback;
    return value;
}

} // namespace

Endpoint::Endpoint(std::string url, int32_t type)
    : _url(std::move(url))
    , _type(type)
    , _port(0)
    , _ssl(isHttps(scheme(_url)))
{
    _port = portOf(_url, _ssl);
}

std::string Endpoint::getHost() const
{
    return host(_url);
}

HttpEndpoint::HttpEndpoint(std::string url, Map parameters, Map headers, int32_t method)
    : Endpoint(std::move(url), Http)
    , _parameters(std::move(parameters))
    , _headers(std::move(headers))
    , _method(method)
{}

} // namespace Parlotune
