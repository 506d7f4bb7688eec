#pragma once

#include <cstdint>
#include <string>

namespace Parlotune {

/// One recognition session's settings: built-in defaults, the creation arguments, then the
/// engine parameters by name. Copied by the recognizer and its protocol; never re-read.
struct RecognizerSettings
{
    RecognizerSettings(std::string language, std::string model, bool longSession, bool music);

    /// Overwrites the keyed fields from the engine parameters; an absent or empty parameter, or a
    /// number out of range, keeps the current value.
    static void loadSettings(RecognizerSettings& settings);

    static std::string getStringSetting(const std::string& key, const std::string& fallback);
    static int32_t getIntSetting(const std::string& key, int32_t fallback);
    static bool getBoolSetting(const std::string& key, bool fallback);
    static float getFloatSetting(const std::string& key, float fallback);

    /// The recognition server's address followed by "/asr".
    std::string asrUrl;
    /// False when no server address was configured; such a session cannot start.
    bool hasServerAddress = false;
    std::string uuid;
    std::string apiKey;
    std::string serviceName = "asr_dictation";
    std::string language;
    std::string model;
    std::string sessionMode = "general";
    std::string soundFormat = "pcm_if_wifi";
    int32_t sampleRate = 16000;
    int32_t encodingQuality = 3;
    int32_t bufferCaptureTimeout = 150;
    float newEnergyWeight = 0.9f;
    bool disableAntimat = false;
    bool vadEnabled = true;
    std::string vad;
    bool longSession = false;
    int32_t silenceBetweenUtterances = -1;
    float upperConfidence = 0.9f;
    float lowerConfidence = 0.4f;
    float winnerLeadConfidence = 0.2f;
    int32_t requestTimeout = 20;
    int32_t inactiveTimeout = 5;
    int32_t reachabilityTimeout = 2;
    /// Seconds from a connect until the server has accepted the session ("connectiontimeout");
    /// 0 or less waits without a limit.
    int32_t connectionTimeout = 5;
    int32_t reconnectTriesCount = 2;
    int32_t soundCacheLength = -1;
    bool waitForConnection = false;
    bool enablePunctuation = true;
    std::string sessionId;
    bool music = false;
    /// The fixed device identifier of music requests ("musicdeviceid").
    std::string musicDeviceId;
};

} // namespace Parlotune
