#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "parlotune/audio/OggSpeexEncoder.h"
#include "parlotune/core/ParlotuneFactory.h"
#include "parlotune/platform/SoundEncoder.h"
#include "parlotune/platform/Thread.h"

namespace Parlotune::Platform {

/// Runs an encoder on a worker thread of its own: encode only queues the buffer, and the worker
/// encodes the queue in order with the base encoder, which reports each result. The worker keeps
/// the encoder alive until it ends, after the end marker or after stop.
template <class Encoder> class BasicMTSoundEncoder : public Encoder
{
public:
    BasicMTSoundEncoder(std::weak_ptr<SoundEncoder::SoundEncoderListener> listener, const SoundInfo& input,
                        int32_t quality)
        : Encoder(std::move(listener), input, quality)
    {}

    /// Starts the worker through the installed platform factory. After a stop or an end marker the
    /// new worker ends at once, reporting only onSoundEncoderStopped.
    void start() override
    {
        auto self = std::static_pointer_cast<BasicMTSoundEncoder>(this->shared_from_this());
        auto factory = ParlotuneFactory::getInstance();
        if (!factory)
            throw std::logic_error("The encoder needs an installed platform factory");
        std::lock_guard lock(_mutex);
        _thread = factory->createThread([self] { self->runEncoderThread(); });
    }

    /// Asks the worker to end without waiting for it; queued input is dropped unreported.
    void stop() override
    {
        {
            std::lock_guard lock(_mutex);
            _stopRequested = true;
        }
        _wakeUp.notify_one();
    }

    /// Queues one buffer, or the end marker, and returns after a short lock.
    void encode(const SoundBufferPtr& buffer) override
    {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(buffer);
            _queuedCount.store(_queue.size());
        }
        _wakeUp.notify_one();
    }

    /// True when no input waits; never waits for the worker.
    bool isQueueEmpty() override { return _queuedCount.load() == 0; }

private:
    void runEncoderThread()
    {
        std::unique_lock lock(_mutex);
        while (!_stopRequested) {
            _wakeUp.wait(lock, [this] { return !_queue.empty() || _stopRequested; });
            while (!_queue.empty() && !_stopRequested) {
                SoundBufferPtr buffer = std::move(_queue.front());
                _queue.pop_front();
                _queuedCount.store(_queue.size());
                if (!buffer) {
                    // The end marker: reported under the lock, so nothing queued later can follow it.
                    if (auto target = this->listener())
                        target->handleEncodedBuffer(this->shared_from_this(), nullptr, nullptr);
                    _stopRequested = true;
                    break;
                }
                lock.unlock();
                Encoder::encode(buffer);
                lock.lock();
            }
        }
        lock.unlock();
        if (auto target = this->listener())
            target->onSoundEncoderStopped(this->shared_from_this());
    }

    std::shared_ptr<Thread> _thread;
    std::mutex _mutex;
    std::condition_variable _wakeUp;
    std::deque<SoundBufferPtr> _queue;
    bool _stopRequested = false;
    std::atomic<std::size_t> _queuedCount = 0; // the queue's length, readable without the lock
};

/// The engine's encoder: Speex in Ogg on a thread of its own.
using MTSoundEncoder = BasicMTSoundEncoder<OggSpeexEncoder>;

} // namespace Parlotune::Platform
