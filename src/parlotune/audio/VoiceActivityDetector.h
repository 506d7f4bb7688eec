#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "parlotune/core/SoundBuffer.h"

namespace Parlotune {

/// Decides, buffer by buffer, whether the user is speaking. Used by one thread at a time.
class VoiceActivityDetector : public std::enable_shared_from_this<VoiceActivityDetector>
{
public:
    /// A detector built from a settings text of "name=value" pieces joined by ";" (names ignore
    /// case, "_" and blanks). Setting errors are logged and never fail: the default kind or value
    /// is used instead.
    static std::shared_ptr<VoiceActivityDetector> create(const std::string& settings,
                                                         const SoundInfo& soundInfo);

    /// The settings text as name to value, with the names normalised; bad pieces are logged.
    static std::map<std::string, std::string> parseSettings(const std::string& settings);

    explicit VoiceActivityDetector(const SoundInfo& soundInfo)
        : _soundInfo(soundInfo)
    {}
    virtual ~VoiceActivityDetector() = default;
    VoiceActivityDetector(const VoiceActivityDetector&) = delete;
    VoiceActivityDetector& operator=(const VoiceActivityDetector&) = delete;

    /// Milliseconds at the start during which buffers go to calibrate instead of process.
    virtual uint32_t getCalibrationTime() { return 0; }
    virtual void start() = 0;
    virtual void calibrate(const SoundBufferPtr& buffer, float noiseLevel)
    {
        (void)buffer;
        (void)noiseLevel;
    }
    /// Updates the decision from one buffer.
    virtual void process(const SoundBufferPtr& buffer) = 0;
    virtual bool isVoice() = 0;
    /// Releases what start took.
    virtual void stop() = 0;
    virtual void setSetting(const std::string& name, const std::string& value) = 0;

    const SoundInfo& soundInfo() const { return _soundInfo; }

private:
    SoundInfo _soundInfo;
};

} // namespace Parlotune

namespace Parlotune::Vad {

/// Reads a setting's number. Text that does not start with a number reads as 0; a number outside
/// [minimum, maximum] (or one that overflows) gives the fallback.
int32_t readSigned(const std::string& value, int32_t fallback, int32_t minimum, int32_t maximum);
uint32_t readUnsigned(const std::string& value, uint32_t fallback, uint32_t minimum, uint32_t maximum);
/// As above for a float; a value that is not finite gives the fallback.
float readFloat(const std::string& value, float fallback);

} // namespace Parlotune::Vad
