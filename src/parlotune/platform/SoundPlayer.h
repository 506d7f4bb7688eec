#pragma once

#include <atomic>
#include <memory>

#include "parlotune/core/SoundBuffer.h"

namespace Parlotune {

/// Sound to play, with a reference that a player passes on unchanged.
struct Synthesis
{
    SoundBufferPtr sound;
    std::shared_ptr<void> context;
};

} // namespace Parlotune

namespace Parlotune::Platform {

/// Plays synthesized sound. The interface set has it; no part of the engine plays anything.
class SoundPlayer : public std::enable_shared_from_this<SoundPlayer>
{
public:
    class SoundPlayerListener
    {
    public:
        virtual ~SoundPlayerListener() = default;
    };

    explicit SoundPlayer(std::weak_ptr<SoundPlayerListener> listener)
        : _listener(std::move(listener))
    {}
    virtual ~SoundPlayer() = default;

    virtual void play(const std::shared_ptr<Synthesis>& synthesis) = 0;
    virtual void prepare() = 0;
    virtual void stop() { _stopped = true; }
    virtual void playSynthesis(const std::shared_ptr<Synthesis>& synthesis) = 0;

    bool stopped() const { return _stopped; }

protected:
    std::shared_ptr<SoundPlayerListener> listener() const { return _listener.lock(); }

private:
    std::weak_ptr<SoundPlayerListener> _listener;
    std::atomic<bool> _stopped = false;
};

} // namespace Parlotune::Platform
