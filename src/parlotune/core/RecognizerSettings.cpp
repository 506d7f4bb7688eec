#include "parlotune/core/RecognizerSettings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "parlotune/core/Parlotune.h"

namespace Parlotune {
namespace {

constexpr int32_t MaxSeconds = std::numeric_limits<int32_t>::max() / 1000;

/// Leading blanks and a sign, then the number; reading stops at the first other character.
std::string_view numberPart(std::string_view text, bool& negative)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' ||
                             text.front() == '\r' || text.front() == '\f' || text.front() == '\v'))
        text.remove_prefix(1);
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return text;
}

/// No digits give 0; a value beyond 32 bits gives nothing.
std::optional<int32_t> readInt(const std::string& text)
{
    bool negative;
    const auto digits = numberPart(text, negative);
    int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

/// As readInt, for a decimal fraction; infinite or unrepresentable values give nothing.
std::optional<float> readFloat(const std::string& text)
{
    bool negative;
    const auto digits = numberPart(text, negative);
    if (digits.empty() || digits.front() == '-' || digits.front() == '+')
        return 0.0f;
    double value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    if (error == std::errc::invalid_argument)
        return 0.0f;
    if (error != std::errc() || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(negative ? -value : value);
}

void loadSeconds(int32_t& field, const char* key)
{
    const int32_t value = RecognizerSettings::getIntSetting(key, field);
    if (value <= MaxSeconds && value >= -MaxSeconds)
        field = value;
}

void loadPositive(int32_t& field, const char* key)
{
    const int32_t value = RecognizerSettings::getIntSetting(key, field);
    if (value > 0)
        field = value;
}

} // namespace

RecognizerSettings::RecognizerSettings(std::string language_, std::string model_, bool longSession_,
                                       bool music_)
    : language(std::move(language_))
    , model(std::move(model_))
    , longSession(longSession_)
    , music(music_)
{
    if (longSession) {
        requestTimeout = 1800;
        inactiveTimeout = -1;
        waitForConnection = true;
        reconnectTriesCount = -1;
        soundCacheLength = 0;
    }
    loadSettings(*this);
    hasServerAddress = !asrUrl.empty();
    asrUrl += "/asr";
}

void RecognizerSettings::loadSettings(RecognizerSettings& s)
{
    s.uuid = ParlotuneImpl::getUuid();
    s.apiKey = ParlotuneImpl::getInstance().getApiKey();
    s.asrUrl = getStringSetting("asrurl", s.asrUrl);
    s.serviceName = getStringSetting("servicename", s.serviceName);
    s.sessionMode = getStringSetting("sessionmode", s.sessionMode);
    s.soundFormat = getStringSetting("soundformat", s.soundFormat);
    // The rate and the capture time divide other values, so only positive ones are taken.
    loadPositive(s.sampleRate, "samplerate");
    s.encodingQuality = getIntSetting("encodingquality", s.encodingQuality);
    loadPositive(s.bufferCaptureTimeout, "buffercapturetimeout");
    s.newEnergyWeight = getFloatSetting("newenergyweight", s.newEnergyWeight);
    s.disableAntimat = getBoolSetting("disableantimat", s.disableAntimat);
    s.vad = getStringSetting("vad", s.vad);
    s.silenceBetweenUtterances = getIntSetting("silencebetweenutterances", s.silenceBetweenUtterances);
    s.upperConfidence = getFloatSetting("upperconfidence", s.upperConfidence);
    s.lowerConfidence = getFloatSetting("lowerconfidence", s.lowerConfidence);
    s.winnerLeadConfidence = getFloatSetting("winnerleadconfidence", s.winnerLeadConfidence);
    // The time-outs become milliseconds, so they must stay within a thousandth of the range.
    loadSeconds(s.requestTimeout, "requesttimeout");
    loadSeconds(s.inactiveTimeout, "inactivetimeout");
    loadSeconds(s.reachabilityTimeout, "reachabilitytimeout");
    loadSeconds(s.connectionTimeout, "connectiontimeout");
    s.reconnectTriesCount = getIntSetting("reconnecttriescount", s.reconnectTriesCount);
    s.soundCacheLength = getIntSetting("soundcachelength", s.soundCacheLength);
    s.waitForConnection = getBoolSetting("waitforconnection", s.waitForConnection);
    s.enablePunctuation = getBoolSetting("enablepunctuation", s.enablePunctuation);
    s.sessionId = getStringSetting("sessionid", s.sessionId);
    s.music = getBoolSetting("music", s.music);
    s.musicDeviceId = getStringSetting("musicdeviceid", s.musicDeviceId);
}

std::string RecognizerSettings::getStringSetting(const std::string& key, const std::string& fallback)
{
    auto value = ParlotuneImpl::getInstance().getParameter(key);
    return value.empty() ? fallback : value;
}

int32_t RecognizerSettings::getIntSetting(const std::string& key, int32_t fallback)
{
    const auto text = ParlotuneImpl::getInstance().getParameter(key);
    if (text.empty())
        return fallback;
    return readInt(text).value_or(fallback);
}

bool RecognizerSettings::getBoolSetting(const std::string& key, bool fallback)
{
    const auto text = ParlotuneImpl::getInstance().getParameter(key);
    return text.empty() ? fallback : text == "true";
}

float RecognizerSettings::getFloatSetting(const std::string& key, float fallback)
{
    const auto text = ParlotuneImpl::getInstance().getParameter(key);
    if (text.empty())
        return fallback;
    return readFloat(text).value_or(fallback);
}

} // namespace Parlotune
